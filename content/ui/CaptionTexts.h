#pragma once
// What each sound of a run reads as, for players who cannot hear it: one short line per clip name.
// The music, the bed and the menu's clicks have none.
#include <span>
#include <string_view>

namespace dl::content {

struct CaptionText {
    std::string_view clip;
    const char* text;
};

// Every clip that is captioned, with its line.
std::span<const CaptionText> CaptionTexts();
// The line for a clip, or null for one that is not captioned.
const char* CaptionFor(std::string_view clip);

}  // namespace dl::content
