#pragma once
// Screenshots as PNG files: 8-bit RGB, rows from the top.
#include <cstdint>
#include <string>
#include <vector>

namespace dl::sdl {

struct PngImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3

    bool Write(const std::string& path, std::string* error) const;
    bool Read(const std::string& path, std::string* error);
};

}  // namespace dl::sdl
