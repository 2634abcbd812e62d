#pragma once
// The captions switch of the settings page (content/ui/Captions.h reads what it keeps every frame,
// so it applies at once, in the pause menu too). Made of a switch that only keeps its choice and
// names it, which any such setting can be.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"
#include "meta/Settings.h"

namespace dl {

class KeptSwitch : public Component {
public:
    settings::Switch kept{};
    const char* onText = "on";
    const char* offText = "off";
    UIText* label = nullptr;

    void Start() override { Name(); }
    void Toggle();

private:
    void Name();
};

namespace content {
// The switch, a button named `Captions` reading "Captions on" or "Captions off", centred at pos.
KeptSwitch& AddCaptionsSetting(GameObject& parent, Vector2 pos);
}  // namespace content

}  // namespace dl
