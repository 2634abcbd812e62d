#pragma once
// With the effects toned down, a light that goes on and off is drawn fading instead: one that
// flickers every frame settles to a steady glow, a long flash rises and falls over a fraction of a
// second. Only the picture changes; the lights keep their state.
#include <array>
#include <vector>

#include "platform/sdl/FrameCollector.h"

namespace dl::sdl {

class LightSmoother {
public:
    static constexpr int kSlots = 64;
    // Time constant of the fade, in seconds of game time.
    static constexpr float kSeconds = 0.3f;

    // Moves each light's drawn intensity towards its own by the game time passed since the last
    // call; drawing the same step twice changes nothing.
    void Apply(std::vector<FrameCollector::LightItem>& lights, double time);
    void Reset() { used_ = 0, last_ = -1; }

private:
    struct Slot {
        const Light* light = nullptr;
        float level = 0;
        bool seen = false;
    };
    std::array<Slot, kSlots> slots_{};
    int used_ = 0;
    double last_ = -1;
};

}  // namespace dl::sdl
