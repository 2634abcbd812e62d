#pragma once
// The picture's quality on the settings page: auto, low or high. It only keeps the choice; the
// window reads it as it draws, so it applies at once and the rules never see it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"

namespace dl {

class QualitySetting : public Component {
public:
    UIText* label = nullptr;
    // Steps to the next level and names it.
    void Toggle();
};

namespace content {
// The switch, a button named `Quality` reading "Quality auto", "Quality low" or "Quality high".
QualitySetting& AddQualitySetting(GameObject& parent, Vector2 pos);
}  // namespace content

}  // namespace dl
