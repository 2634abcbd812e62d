#pragma once

namespace dl {

// Clocks of the current frame, in seconds. The game steps with a fixed frame duration.
struct Time {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;                  // game time since start-up
    double timeSinceLevelLoad = 0;    // game time since the active scene loaded
    double realtimeSinceStartup = 0;  // real (or, headless, simulated real) time
    long long frameCount = 0;
};

}  // namespace dl
