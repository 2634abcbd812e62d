#pragma once
// A dissolve between hidden and shown for a UI image: the game starts the show or hide animation
// and reads the factor; the front end draws the dissolve edge in `dissolveColor`. It runs on the
// game clock, so headless runs see the same timings as the window.
#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class UITransition : public Component {
public:
    enum class Animation { None, Show, Hide };

    float factor = 0;    // 0 hidden .. 1 fully shown
    float duration = 1;  // seconds from one end to the other
    Color dissolveColor = Color::white();

    // Each restarts from its beginning: show from 0 up to 1, hide from 1 down to 0.
    void Show();
    void Hide();
    Animation playing() const { return playing_; }

    void Update() override;

private:
    Animation playing_ = Animation::None;
    double elapsed_ = 0;
};

}  // namespace dl
