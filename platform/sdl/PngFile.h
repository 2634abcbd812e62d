#pragma once
// Screenshots as PNG files: 8-bit RGB, rows from the top.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace dl::sdl {

struct PngImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3

    Status Write(const std::string& path) const;
    // A header claiming more pixels than any picture of the game is refused before allocating.
    Status Read(const std::string& path);
    Status ReadBytes(const void* bytes, size_t size);
};

}  // namespace dl::sdl
