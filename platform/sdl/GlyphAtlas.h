#pragma once
// Text for both the world and the UI: glyphs rendered once with SDL_ttf into one GL texture, and
// glyph layouts cached by text so a text that did not change costs one lookup per frame.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Result.h"
#include "platform/sdl/FontFile.h"
#include "platform/sdl/GLApi.h"

typedef struct _TTF_Font TTF_Font;

namespace dl::sdl {

class GlyphAtlas {
public:
    // Positions in pixels of the atlas's font size, x from the line's start, y up from its
    // baseline; texture coordinates in 0..1.
    struct Quad {
        float x0, y0, x1, y1, u0, v0, u1, v1;
    };
    struct Line {
        uint32_t first = 0, count = 0;  // quads of this line
        float width = 0;
    };
    struct Layout {
        std::vector<Quad> quads;
        std::vector<Line> lines;
    };

    GlyphAtlas() = default;
    // Where Prepare looks for its font.
    explicit GlyphAtlas(FontSearch search) : search_(std::move(search)) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The font and the printable ASCII glyphs, drawn into memory: needs no GL context, so it may
    // run on another thread while the window opens, as long as nothing else uses the atlas then.
    Status Prepare(int pixelSize);
    // Prepares, unless done already, and makes the texture. Needs a current GL context.
    Status Open(GLApi& gl, int pixelSize);

    // wrapWidth in atlas pixels, 0 for none; '\n' always breaks. The reference stays valid until
    // the next call.
    const Layout& LayoutOf(std::string_view text, int wrapWidth = 0);

    // Sends glyphs added since the last call to the texture; call before drawing.
    void Upload();
    GLuint texture() const { return texture_; }
    float pixelSize() const { return static_cast<float>(pixelSize_); }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // below the baseline, negative
    float lineSkip() const { return lineSkip_; }
    // A texel that is fully covered, for solid rectangles drawn with the same texture.
    float whiteU() const { return whiteU_; }
    float whiteV() const { return whiteV_; }
    // A round disc, for round icons: texture corners (u0, v0) top-left to (u1, v1).
    float discU0() const { return discU0_; }
    float discV0() const { return discV0_; }
    float discU1() const { return discU1_; }
    float discV1() const { return discV1_; }
    const std::string& fontPath() const { return fontPath_; }
    size_t cachedLayouts() const { return layouts_.size(); }

    // The prepared glyphs with their pixels, for a front end without the font (platform/web), and
    // back: LoadBaked stands for Prepare there. Codepoints to bake are laid out first.
    std::vector<uint8_t> Baked(std::string_view codepoints);
    Status LoadBaked(std::span<const uint8_t> bytes);

private:
    struct Glyph {
        bool ready = false, visible = false;
        float offX = 0, top = 0, w = 0, h = 0, advance = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };
    struct Key {
        std::string text;
        int wrap;
    };
    struct KeyView {
        std::string_view text;
        int wrap;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const {
            return std::hash<std::string_view>{}(k.text) * 31u + static_cast<size_t>(k.wrap);
        }
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.wrap}); }
    };
    struct KeyEq {
        using is_transparent = void;
        static KeyView V(const Key& k) { return {k.text, k.wrap}; }
        static KeyView V(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return V(a).text == V(b).text && V(a).wrap == V(b).wrap;
        }
    };

    const Glyph& GlyphOf(uint32_t cp);
    void Render(uint32_t cp, Glyph& g);
    void Build(std::string_view text, int wrap, Layout& out);
    // The smaller levels' rows over the given rows of the full size.
    void Shrink(int y0, int y1);

    FontSearch search_;
    std::string fontPath_;
    TTF_Font* font_ = nullptr;
    GLuint texture_ = 0;
    int pixelSize_ = 0;
    static constexpr int kLevels = 5;  // the full size and four smaller
    int width_ = 2048, height_ = 1024;
    bool prepared_ = false;
    std::vector<uint8_t> pixels_;
    std::vector<uint8_t> smaller_[kLevels - 1];
    int dirtyY0_ = 0, dirtyY1_ = 0;  // rows changed since the last upload
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    float ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    float whiteU_ = 0, whiteV_ = 0;
    float discU0_ = 0, discV0_ = 0, discU1_ = 0, discV1_ = 0;
    Glyph ascii_[128];
    std::unordered_map<uint32_t, Glyph> others_;
    std::unordered_map<Key, Layout, KeyHash, KeyEq> layouts_;
    struct Placed {
        const Glyph* g;
        float x;
        bool space;
    };
    std::vector<Placed> line_;  // scratch for wrapping
};

}  // namespace dl::sdl
