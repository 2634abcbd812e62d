#pragma once
// The switch of the settings page that writes the run's sounds as captions (content/ui/Captions.h).
// It only keeps the choice; the band reads it every frame, so it applies at once, in the pause menu
// too.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"

namespace dl {

class CaptionsSetting : public Component {
public:
    UIText* label = nullptr;

    void Start() override;
    void Toggle();

private:
    void Show();
};

namespace content {
// The switch, a button named `Captions`, centred at pos in parent.
CaptionsSetting& AddCaptionsSetting(GameObject& parent, Vector2 pos);
}  // namespace content

}  // namespace dl
