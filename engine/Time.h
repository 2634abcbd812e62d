#pragma once
#include <cmath>

namespace dl {

// Clocks of the current frame, in seconds. The game steps with a fixed frame duration; its clocks
// count frames and convert.
struct Time {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;                  // game time since start-up
    double timeSinceLevelLoad = 0;    // game time since the active scene loaded
    double realtimeSinceStartup = 0;  // real (or, headless, simulated real) time
    long long frameCount = 0;

    // The seconds `frames` frames at `rate` a second last, rounded to a multiple of 2^-36 s. Every
    // value on that grid below 2^17 s is exact, and so is the difference of two, so frames a whole
    // second apart read exactly a second apart wherever they fall and a boundary at t = 1 or t = 3
    // lands on its own side; stepping 1/rate at a time would drift by the rounding of each step.
    static double Seconds(long long frames, int rate) {
        const long long whole = frames / rate, rest = frames % rate;
        const double ticks = std::nearbyint(std::ldexp(static_cast<double>(rest), kGridBits) / rate);
        return static_cast<double>(whole) + std::ldexp(ticks, -kGridBits);
    }
    static constexpr int kGridBits = 36;
};

}  // namespace dl
