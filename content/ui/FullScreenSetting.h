#pragma once
// The full-screen switch of the settings page. It writes the world's flag, which the window follows
// each frame, and stores the choice for the next start; F11 flips the same flag, so the switch shows
// what the window does.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Preferences.h"
#include "engine/UI.h"

namespace dl {

class FullScreenSetting : public Component {
public:
    UIText* label = nullptr;

    void Start() override;
    void Update() override;
    void Toggle();

private:
    void Show();
    bool shown_ = false;
};

namespace content {
// The switch, a button named `FullScreen`, centred at pos in parent.
FullScreenSetting& AddFullScreenSetting(GameObject& parent, Vector2 pos);
}  // namespace content

}  // namespace dl
