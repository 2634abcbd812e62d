#pragma once
// The corridor's surface detail, made by code once at start-up: one texture that tiles, read in
// world space by the shaped pixel stage only, so a software rasteriser never pays for it.
#include <cstdint>
#include <vector>

#include "platform/sdl/GLApi.h"

namespace dl::sdl {

class Surfaces {
public:
    static constexpr int kSize = 128;

    Surfaces() = default;
    ~Surfaces();
    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;

    // Red: fine grain (concrete, grout's roughness); green: blotches (stains, rust, old blood);
    // blue: runs down a wall (water); alpha: the grain's slope, for the light to catch.
    static std::vector<uint8_t> Make();
    // Made and uploaded on the first call; the texture after.
    GLuint Texture(GLApi& gl);

private:
    GLuint texture_ = 0;
};

}  // namespace dl::sdl
