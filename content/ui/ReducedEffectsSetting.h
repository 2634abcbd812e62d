#pragma once
// The switch of the settings page that tones the screen effects down for players sensitive to
// flashes and motion: no glitch, no distortion, no flickering lights. It only writes the stored
// choice, which the window reads as it draws, so it applies at once and the rules never see it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"

namespace dl {

class ReducedEffectsSetting : public Component {
public:
    UIText* label = nullptr;

    void Start() override;
    void Toggle();

private:
    void Show();
};

namespace content {
// The switch, a button named `ReducedEffects`, centred at pos in parent.
ReducedEffectsSetting& AddReducedEffectsSetting(GameObject& parent, Vector2 pos);
}  // namespace content

}  // namespace dl
