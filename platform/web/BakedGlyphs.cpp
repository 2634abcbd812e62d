// The glyph atlas as a file: what Prepare makes from the font, written once at build time by the
// desktop's SDL_ttf (tools/BakeGlyphs.cpp) and read back by the page, which has no font library.
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/sdl/GlyphAtlas.h"

namespace dl::sdl {

namespace {

constexpr char kMagic[8] = {'D', 'L', 'G', 'L', 'Y', 'P', 'H', '1'};

// Appends each value's bytes just as memory holds them, with no tags or padding between values.
// Reader has to ask for the same types in the same order, so a change to one side needs the same
// change to the other.
struct Writer {
    std::vector<uint8_t>& out;
    template <class T>
    void Put(const T& v) {
        const size_t at = out.size();
        out.resize(at + sizeof v);
        std::memcpy(out.data() + at, &v, sizeof v);
    }
};

// A read past the end gives zero, leaves the position alone and clears ok for good, so a caller
// can read a whole run of fields and test ok once.
struct Reader {
    std::span<const uint8_t> in;
    size_t at = 0;
    bool ok = true;
    template <class T>
    T Get() {
        T v{};
        if (at + sizeof v > in.size()) {
            ok = false;
            return v;
        }
        std::memcpy(&v, in.data() + at, sizeof v);
        at += sizeof v;
        return v;
    }
};

}  // namespace

std::vector<uint8_t> GlyphAtlas::Baked(std::string_view codepoints) {
    LayoutOf(codepoints);
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    Writer w{out};
    w.Put(pixelSize_), w.Put(width_), w.Put(height_);
    for (float f : {ascent_, descent_, lineSkip_, whiteU_, whiteV_, discU0_, discV0_, discU1_, discV1_})
        w.Put(f);
    // One glyph takes 41 bytes: 4 for the code point, 1 for the visible flag and 36 for nine
    // floats.
    auto put = [&](uint32_t cp, const Glyph& g) {
        w.Put(cp), w.Put(static_cast<uint8_t>(g.visible));
        for (float f : {g.offX, g.top, g.w, g.h, g.advance, g.u0, g.v0, g.u1, g.v1}) w.Put(f);
    };
    // The count goes ahead of the glyphs and must use the same ready test as the loops below, or
    // the reader would take glyph bytes for pixels.
    uint32_t count = 0;
    for (const Glyph& g : ascii_) count += g.ready;
    for (const auto& [cp, g] : others_) count += g.ready;
    w.Put(count);
    for (uint32_t cp = 0; cp < 128; ++cp)
        if (ascii_[cp].ready) put(cp, ascii_[cp]);
    for (const auto& [cp, g] : others_)
        if (g.ready) put(cp, g);
    // The pixels come last and carry no length: the reader works it out from width and height.
    out.insert(out.end(), pixels_.begin(), pixels_.end());
    return out;
}

Status GlyphAtlas::LoadBaked(std::span<const uint8_t> bytes) {
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return Status::Fail("text: the baked glyphs are not a glyph file");
    Reader r{bytes, sizeof kMagic};
    pixelSize_ = r.Get<int>(), width_ = r.Get<int>(), height_ = r.Get<int>();
    for (float* f :
         {&ascent_, &descent_, &lineSkip_, &whiteU_, &whiteV_, &discU0_, &discV0_, &discU1_, &discV1_})
        *f = r.Get<float>();
    const auto count = r.Get<uint32_t>();
    // Testing ok here stops a damaged count from looping on long after the bytes have run out.
    for (uint32_t k = 0; k < count && r.ok; ++k) {
        const auto cp = r.Get<uint32_t>();
        Glyph& g = cp < 128 ? ascii_[cp] : others_[cp];
        g.ready = true;
        g.visible = r.Get<uint8_t>() != 0;
        for (float* f : {&g.offX, &g.top, &g.w, &g.h, &g.advance, &g.u0, &g.v0, &g.u1, &g.v1})
            *f = r.Get<float>();
    }
    const size_t size = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    // The rest must be exactly one byte per pixel, so surplus bytes fail as well as missing ones:
    // a 512 by 256 atlas needs 131072.
    if (!r.ok || width_ <= 0 || height_ <= 0 || bytes.size() - r.at != size)
        return Status::Fail("text: the baked glyphs are cut short");
    pixels_.assign(bytes.begin() + static_cast<ptrdiff_t>(r.at), bytes.end());
    // The smaller levels are not in the file. Each halves both sides, so 512 by 256 becomes 256 by
    // 128 at level 1.
    for (int level = 1; level < kLevels; ++level)
        smaller_[level - 1].assign(
            static_cast<size_t>(width_ >> level) * static_cast<size_t>(height_ >> level), 0);
    Shrink(0, height_);
    dirtyY0_ = dirtyY1_ = 0;
    prepared_ = true;
    return Status::Ok();
}

#ifdef __EMSCRIPTEN__
// Where the page's loader puts the baked file (platform/web/CMakeLists.txt).
constexpr const char* kBakedPath = "/glyphs.bin";

Status GlyphAtlas::Prepare(int) {
    // The size asked for is ignored, since the file brings its own.
    if (prepared_) return Status::Ok();
    std::ifstream in(kBakedPath, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) return Status::Fail(std::string("text: no baked glyphs at ") + kBakedPath);
    return LoadBaked(bytes);
}

// A character the bake left out takes no room and shows nothing, as one the font lacks.
void GlyphAtlas::Render(uint32_t, Glyph& g) {
    g.ready = true;
}
#endif

}  // namespace dl::sdl
