#pragma once
// The light and fog of the 3D pass as its shaders take them, made once a frame by the scene
// renderer, so anything else drawn in the same pass can be lit and fogged the same way.
#include <cstddef>

#include "engine/Math.h"
#include "platform/sdl/QuadBatch.h"

namespace dl::sdl {

struct SceneLighting {
    static constexpr int kMaxLights = 8;
    int count = 0;
    // Of the nearest lights, how many the shaped pixel stage works out again (0: vertices only).
    int pixelLights = 0;
    float position[kMaxLights * 4] = {};  // position, range
    float color[kMaxLights * 4] = {};     // colour times intensity
    // The cone: clamp(w - dot(toLight, xyz), 0, 1) is its light; (0, 0, 0, 1) shines all round.
    float cone[kMaxLights * 4] = {};
    Color ambient;
    FogParams fog;  // graded fog colour and background, far clip, the eye (the mirror's under the floor)
};

}  // namespace dl::sdl
