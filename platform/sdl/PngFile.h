#pragma once
// Screenshots as PNG files: 8-bit RGB, rows from the top.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace dl::sdl {

struct PngImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3

    Status Write(const std::string& path) const;
    Status Read(const std::string& path);
};

}  // namespace dl::sdl
