// Bakes the window's glyph atlas into the file the web page draws its text from.
//   dl-bake-glyphs <out-file>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/sdl/GlyphAtlas.h"

namespace {

// The size the window draws its text at (platform/sdl/Window.cpp).
constexpr int kGlyphPixels = 80;

void AppendUtf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dl-bake-glyphs <out-file>\n");
        return 2;
    }
    dl::sdl::GlyphAtlas atlas;
    if (auto ready = atlas.Prepare(kGlyphPixels); !ready) {
        std::fprintf(stderr, "dl-bake-glyphs: %s\n", ready.error.c_str());
        return 1;
    }
    // Beyond ASCII, which Prepare draws: Latin-1 for names and the few signs the game's texts use.
    std::string wanted;
    for (uint32_t cp = 0xA1; cp <= 0xFF; ++cp) AppendUtf8(wanted, cp);
    for (uint32_t cp :
         {0x0394u, 0x03C0u, 0x2013u, 0x2014u, 0x2019u, 0x201Cu, 0x201Du, 0x2026u, 0x2190u, 0x2192u, 0xFFFDu})
        AppendUtf8(wanted, cp);
    const std::vector<uint8_t> bytes = atlas.Baked(wanted);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "dl-bake-glyphs: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
