/*
 * Draws glyphs into an in-memory coverage image, mirrors it to a mipmapped texture and lays text
 * out as quads over it. Prepare fills the image without GL, and Open then makes the texture from
 * it. A layout asks for glyphs by code point, and one not seen before is rendered on the spot,
 * which marks its rows dirty. Upload rebuilds the smaller levels over those rows and sends them,
 * so it has to run after the layouts are made and before they are drawn. Glyphs are packed left to
 * right on shelves, with a new shelf started when a row is full.
 */
#include "platform/sdl/GlyphAtlas.h"

#ifndef __EMSCRIPTEN__
#include <SDL.h>
#include <SDL_ttf.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "platform/sdl/FontFile.h"

namespace dl::sdl {

namespace {

// Room around each glyph so that the smaller mip levels do not bleed into neighbours.
constexpr int kPad = 6;
constexpr int kWhite = 8;
constexpr int kDisc = 64;
// A text that changes every frame must not grow the cache for ever.
constexpr size_t kMaxLayouts = 4096;

// The next code point of UTF-8 text; a malformed byte reads as U+FFFD and is skipped alone.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    // Reads without a check, so i must be below s.size() on entry.
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is left unread, so it starts the next code point.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp > 0x10FFFF ? 0xFFFD : cp;
}

}  // namespace

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
#ifndef __EMSCRIPTEN__
    // The font has to be closed while SDL_ttf is still running.
    if (font_) TTF_CloseFont(font_);
    if (TTF_WasInit()) TTF_Quit();
#endif
}

// The page has no font: it loads the glyphs baked from this one (platform/web/BakedGlyphs.cpp).
#ifndef __EMSCRIPTEN__
Status GlyphAtlas::Prepare(int pixelSize) {
    if (prepared_) return Status::Ok();
    pixelSize_ = pixelSize;
    if (TTF_Init() != 0) return Status::Fail(std::string("text: ") + TTF_GetError());
    auto found = FindFont(search_, [&](const std::string& path) {
        // The test opens the font for real: the search stops at the first success, so font_ is
        // left holding the font that was chosen.
        return (font_ = TTF_OpenFont(path.c_str(), pixelSize)) != nullptr;
    });
    if (!found) return Status::Fail(found.error);
    fontPath_ = std::move(*found.value);
    ascent_ = static_cast<float>(TTF_FontAscent(font_));
    descent_ = static_cast<float>(TTF_FontDescent(font_));
    lineSkip_ = static_cast<float>(TTF_FontLineSkip(font_));

    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    for (int level = 1; level < kLevels; ++level)
        smaller_[level - 1].assign(static_cast<size_t>(width_ >> level) * (height_ >> level), 0);
    for (int y = 0; y < kWhite; ++y)
        std::fill_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_, kWhite, uint8_t{255});
    // The middle of the white block, so that linear filtering at full size blends only white
    // texels.
    whiteU_ = (kWhite * 0.5f) / width_;
    whiteV_ = (kWhite * 0.5f) / height_;
    // The disc, with a one-pixel soft edge.
    const int dx = kWhite + kPad;
    for (int y = 0; y < kDisc; ++y)
        for (int x = 0; x < kDisc; ++x) {
            const float r = kDisc * 0.5f - 1, cx = x + 0.5f - kDisc * 0.5f, cy = y + 0.5f - kDisc * 0.5f;
            // Coverage falls from 1 at 30.5 texels from the centre to 0 at 31.5, passing one half
            // at the radius of 31, so the edge stays inside the 64-texel square.
            const float cover = Mathf::Clamp01(r - std::sqrt(cx * cx + cy * cy) + 0.5f);
            pixels_[static_cast<size_t>(y) * width_ + dx + x] = static_cast<uint8_t>(cover * 255 + 0.5f);
        }
    discU0_ = static_cast<float>(dx) / width_;
    discU1_ = static_cast<float>(dx + kDisc) / width_;
    discV0_ = 0;
    discV1_ = static_cast<float>(kDisc) / height_;
    // The first shelf continues right of the disc, at 14 + 64 + 6 = 84, and starts out as tall as
    // the disc, so the next shelf clears it.
    shelfX_ = dx + kDisc + kPad;
    shelfH_ = kDisc;
    // Needs the ascent and the shelf position set above, since rendering uses both.
    for (uint32_t c = 32; c < 127; ++c) GlyphOf(c);
    Shrink(0, height_);
    // Nothing is left to send later: Open uploads every level whole.
    dirtyY0_ = dirtyY1_ = 0;
    prepared_ = true;
    return Status::Ok();
}
#endif

Status GlyphAtlas::Open(GLApi&, int pixelSize) {
    if (auto prepared = Prepare(pixelSize); !prepared) return prepared;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; level < kLevels; ++level)
        glTexImage2D(GL_TEXTURE_2D, level, GL_R8, width_ >> level, height_ >> level, 0, GL_RED,
                     GL_UNSIGNED_BYTE, level == 0 ? pixels_.data() : smaller_[level - 1].data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Without this limit GL would expect levels down to 1x1 and treat the texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLevels - 1);
    return Status::Ok();
}

// Made here rather than by the driver, whose first mipmap costs some drivers a shader compile. Each
// texel of a smaller level is what a linear filter halfway between four texels gives: the pairs
// across averaged and rounded up at halves, then the two results the same way.
void GlyphAtlas::Shrink(int y0, int y1) {
    const uint8_t* src = pixels_.data();
    int w = width_;
    for (int level = 1; level < kLevels; ++level) {
        // The range is rounded outwards, so a half-covered row is redone too: rows 70 to 93 become
        // 35 to 47, then 17 to 24.
        y0 /= 2;
        y1 = (y1 + 1) / 2;
        uint8_t* dst = smaller_[level - 1].data();
        const int dw = w / 2;
        for (int y = y0; y < y1; ++y) {
            const uint8_t* top = src + static_cast<size_t>(2 * y) * w;
            const uint8_t* bottom = top + w;
            uint8_t* out = dst + static_cast<size_t>(y) * dw;
            for (int x = 0; x < dw; ++x) {
                // One full texel among three empty ones gives a = 128 and b = 0, so the result is
                // 64.
                const int a = (top[2 * x] + top[2 * x + 1] + 1) >> 1,
                          b = (bottom[2 * x] + bottom[2 * x + 1] + 1) >> 1;
                out[x] = static_cast<uint8_t>((a + b + 1) >> 1);
            }
        }
        // Each level is made from the one before, so they must be built in this order.
        src = dst;
        w = dw;
    }
}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphOf(uint32_t cp) {
    // References into either store survive later insertions, which lets a line being built keep
    // pointers to its glyphs.
    Glyph& g = cp < 128 ? ascii_[cp] : others_[cp];
    if (!g.ready) Render(cp, g);
    return g;
}

#ifndef __EMSCRIPTEN__
void GlyphAtlas::Render(uint32_t cp, Glyph& g) {
    // Set before anything can fail, so a glyph that cannot be drawn is not tried again at each
    // use.
    g.ready = true;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (!font_ || TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) return;
    g.advance = static_cast<float>(adv);
    // Spaces and control characters keep their advance but take no room in the atlas.
    if (cp == ' ' || cp < 32) return;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
    if (!raw) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return;
    auto alpha = [s](int x, int y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    // The bounds start inside out; if no pixel has any alpha, r stays -1 and nothing is stored.
    int l = s->w, r = -1, t = s->h, b = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y)) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    if (r >= 0) {
        int w = r - l + 1, h = b - t + 1;
        if (shelfX_ + w + kPad > width_) {
            shelfX_ = kPad;
            shelfY_ += shelfH_ + kPad;
            shelfH_ = 0;
        }
        // When the atlas has no room left, the glyph stays invisible but still advances the pen.
        if (shelfY_ + h <= height_ && w + 2 * kPad <= width_) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    pixels_[static_cast<size_t>(shelfY_ + y) * width_ + shelfX_ + x] = alpha(l + x, t + y);
            // The surface puts the pen at x = 0, or further right for glyphs that reach left of it.
            g.offX = static_cast<float>(l - std::max(0, -minx));
            g.top = ascent_ - static_cast<float>(t);
            g.w = static_cast<float>(w);
            g.h = static_cast<float>(h);
            g.u0 = static_cast<float>(shelfX_) / width_;
            g.u1 = static_cast<float>(shelfX_ + w) / width_;
            g.v0 = static_cast<float>(shelfY_) / height_;
            g.v1 = static_cast<float>(shelfY_ + h) / height_;
            g.visible = true;
            // An empty range is moved to this shelf first; otherwise the minimum below would
            // stretch it up to row 0.
            if (dirtyY1_ <= dirtyY0_) dirtyY0_ = shelfY_, dirtyY1_ = shelfY_;
            dirtyY0_ = std::min(dirtyY0_, shelfY_);
            dirtyY1_ = std::max(dirtyY1_, shelfY_ + h);
            shelfX_ += w + kPad;
            shelfH_ = std::max(shelfH_, h);
        }
    }
    SDL_FreeSurface(s);
}
#endif

void GlyphAtlas::Upload() {
    // Without a texture the dirty range is kept for a later call.
    if (dirtyY1_ <= dirtyY0_ || !texture_) return;
    Shrink(dirtyY0_, dirtyY1_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int y0 = dirtyY0_, y1 = dirtyY1_;
    // Halves the range exactly as Shrink does, so the rows sent are the rows rebuilt.
    for (int level = 0; level < kLevels; ++level, y0 /= 2, y1 = (y1 + 1) / 2) {
        const int w = width_ >> level;
        const uint8_t* rows = level == 0 ? pixels_.data() : smaller_[level - 1].data();
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, y0, w, y1 - y0, GL_RED, GL_UNSIGNED_BYTE,
                        rows + static_cast<size_t>(y0) * w);
    }
    dirtyY0_ = dirtyY1_ = 0;
}

const GlyphAtlas::Layout& GlyphAtlas::LayoutOf(std::string_view text, int wrapWidth) {
    // Looks up by view, so a cached text is found without building a string.
    auto it = layouts_.find(KeyView{text, wrapWidth});
    if (it != layouts_.end()) return it->second;
    // The whole cache goes at once, which is why a returned reference may not outlive the next
    // call.
    if (layouts_.size() >= kMaxLayouts) layouts_.clear();
    Layout& out = layouts_[Key{std::string(text), wrapWidth}];
    Build(text, wrapWidth, out);
    return out;
}

void GlyphAtlas::Build(std::string_view text, int wrap, Layout& out) {
    float baseline = 0;
    // Emits the first count characters of line_ as one finished line and moves the baseline down.
    auto flush = [&](size_t count) {
        Line line;
        line.first = static_cast<uint32_t>(out.quads.size());
        for (size_t k = 0; k < count; ++k) {
            const Placed& p = line_[k];
            // Spaces do not widen the line by themselves, so trailing ones are left out of its
            // width.
            if (!p.space) line.width = std::max(line.width, p.x + p.g->advance);
            if (!p.g->visible) continue;
            float x0 = p.x + p.g->offX, y1 = baseline + p.g->top;
            // y runs up but v runs down the atlas, so the bottom edge is paired with v1.
            out.quads.push_back({x0, y1 - p.g->h, x0 + p.g->w, y1, p.g->u0, p.g->v1, p.g->u1, p.g->v0});
        }
        line.count = static_cast<uint32_t>(out.quads.size()) - line.first;
        out.lines.push_back(line);
        baseline -= lineSkip_;
    };
    line_.clear();
    float pen = 0;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = NextCodePoint(text, i);
        if (cp == '\n') {
            flush(line_.size());
            line_.clear();
            pen = 0;
            continue;
        }
        const Glyph& g = GlyphOf(cp);
        bool space = cp == ' ';
        // A space never causes a break, so spaces may hang past the wrap width.
        if (wrap > 0 && !space && pen + g.advance > static_cast<float>(wrap)) {
            // Break at the last space of the line; a word longer than the line runs over.
            size_t cut = line_.size();
            for (size_t k = line_.size(); k-- > 0;)
                if (line_[k].space) {
                    cut = k;
                    break;
                }
            if (cut < line_.size()) {
                flush(cut);
                const size_t restFrom = cut + 1;
                // With advances of 10 and a wrap of 45, "ab cd" breaks at d: "ab" is flushed, the
                // space is dropped, c moves from 30 to 0 and the pen from 40 to 10. If nothing
                // follows the space, the shift is the pen itself and the new line starts at 0.
                float shift = restFrom < line_.size() ? line_[restFrom].x : pen;
                line_.erase(line_.begin(), line_.begin() + static_cast<ptrdiff_t>(restFrom));
                for (Placed& p : line_) p.x -= shift;
                pen -= shift;
            }
        }
        line_.push_back({&g, pen, space});
        pen += g.advance;
    }
    // Runs even when line_ is empty, so empty text gives one line without quads, and a final
    // newline gives an empty last line.
    flush(line_.size());
    line_.clear();
}

}  // namespace dl::sdl
