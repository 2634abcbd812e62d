#pragma once
// The run's keys on the settings page: one button each for left, right and pause, showing the key
// that does it. Pressed, it waits for the next key and keeps that one; Escape, or a key the menus
// need, leaves the old one.
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"
#include "meta/Settings.h"

namespace dl {

class KeySettings : public Component {
public:
    std::array<UIText*, settings::kActions> labels{};

    void Start() override;
    void Update() override;
    void OnDisable() override;
    // Waits for the key of an action.
    void Listen(settings::Action a);
    bool listening() const { return listening_ >= 0; }

private:
    void Show();

    int listening_ = -1;
    long long since_ = 0;  // the frame the wait began, whose keys are not the answer
};

namespace content {
// The row, named `Keys`, centred at pos in parent: buttons `KeyLeft`, `KeyRight` and `KeyPause`.
KeySettings& AddKeySettings(GameObject& parent, Vector2 pos);
}  // namespace content

}  // namespace dl
