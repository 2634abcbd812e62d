#pragma once
// A band of light that sweeps across a UI image, once per cycle, while the image is shown. The
// front end draws the band where `sweep` says; the sweep runs on the game clock.
#include "engine/Component.h"

namespace dl {

class UIShine : public Component {
public:
    float duration = 2;  // seconds per sweep

    // Where the band is in this cycle: 0 at the left edge, 1 past the right.
    float sweep() const { return sweep_; }

    void OnEnable() override;
    void Update() override;

private:
    double elapsed_ = 0;
    float sweep_ = 0;
};

}  // namespace dl
