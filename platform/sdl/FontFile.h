#pragma once
// Which file the game's text is drawn from: the face fontconfig matches on this system, or, where
// fontconfig has none, the files the game has always looked in. Knows nothing of SDL or GL.
#include <functional>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace dl::sdl {

struct FontSearch {
    // A fontconfig pattern: the face the game's layouts were made with, and scalable, since the
    // glyphs are drawn at sizes of our own.
    std::string pattern = "DejaVu Sans:style=Bold:scalable=True";
    std::vector<std::string> fallbacks = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
};

// The first candidate that opens (fontconfig's match first, then the fallbacks), as a path; opens
// tells whether a file is a font the text can use. Fails naming what was looked for and where.
Result<std::string> FindFont(const FontSearch& search, const std::function<bool(const std::string&)>& opens);

}  // namespace dl::sdl
