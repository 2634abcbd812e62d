/*
 * Draws a world's UI items in their order, with covers, pictures, effects and text. Two batches
 * gather the quads: plain_ for flat colour and batch_ for whatever reads the glyph atlas. Flush
 * draws plain_ first and batch_ over it, so AddPlain flushes when atlas quads are already waiting.
 * Items with a material go through DrawEffect, which draws at once with its own program, after a
 * Flush. Init must come before Draw, and the effect program is built in the first Draw.
 */
#include "platform/sdl/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/UIShine.h"
#include "engine/UITransition.h"

namespace dl::sdl {

namespace {

const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
uniform mat4 uProj;
out vec2 vUV;
void main() {
    vUV = aUV;
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

// vUV runs from the top-left corner (0, 0) to the bottom-right (1, 1).
const char* kEffectFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uPicture;
uniform int uHasPicture;
uniform vec4 uColor;
uniform int uKind;       // 0 a card picture, 1 a glow
uniform float uLocked;   // the locked look
uniform float uFactor;   // dissolve: 0 gone, 1 whole
uniform vec3 uEdge;      // the dissolve's glowing edge
uniform float uShine;    // where the band is, 0..1; below 0 for none
uniform float uAspect;   // width over height
out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
float fbm(vec2 p) { return 0.5 * noise(p) + 0.3 * noise(p * 2.1) + 0.2 * noise(p * 4.3); }

// A padlock about the centre, in units of the card's height: 1 inside it.
float Lock(vec2 p) {
    float body = step(abs(p.x), 0.12) * step(abs(p.y - 0.06), 0.09);
    float hole = step(length(p - vec2(0.0, 0.05)), 0.025) + step(abs(p.x), 0.01) * step(abs(p.y - 0.09), 0.035);
    float arc = step(abs(length(p - vec2(0.0, -0.03)) - 0.08), 0.022) * step(p.y, -0.03);
    return clamp(body * (1.0 - clamp(hole, 0.0, 1.0)) + arc, 0.0, 1.0);
}

void main() {
    if (uKind == 1) {
        float r = length((vUV - 0.5) * 2.0);
        float a = uColor.a * pow(clamp(1.0 - r, 0.0, 1.0), 1.6);
        fragColor = vec4(uColor.rgb, a);
        return;
    }
    vec4 c = uHasPicture == 1 ? texture(uPicture, vec2(vUV.x, 1.0 - vUV.y)) : vec4(0.1, 0.08, 0.09, 1.0);
    c *= uColor;
    if (uLocked > 0.5) {
        float grey = dot(c.rgb, vec3(0.3, 0.59, 0.11));
        c.rgb = vec3(grey) * 0.22 + vec3(0.015, 0.015, 0.025);
        vec2 p = vUV - vec2(0.5, 0.45);
        p.x *= uAspect;
        c.rgb = mix(c.rgb, vec3(0.62, 0.6, 0.58), Lock(p));
    }
    if (uShine >= 0.0) {
        float x = vUV.x + (1.0 - vUV.y) * 0.35;
        float band = 1.0 - smoothstep(0.0, 0.09, abs(x - (uShine * 1.75 - 0.4)));
        c.rgb += vec3(1.0, 0.97, 0.88) * band * 0.6;
    }
    if (uFactor < 1.0) {
        float n = fbm(vUV * vec2(uAspect, 1.0) * 7.0);
        float t = uFactor * 1.12 - 0.06;  // all gone at 0, all there at 1
        if (n > t) discard;
        float edge = 1.0 - smoothstep(0.0, 0.07, t - n);
        c.rgb = mix(c.rgb, uEdge * 1.5 + 0.15, edge);
    }
    fragColor = c;
}
)";

constexpr std::string_view kGlow = "glow";

// Compares whole words between spaces, so "glow" is found in "a glow" but not in "glowing". An
// empty list holds no word.
bool HasWord(std::string_view words, std::string_view word) {
    size_t at = 0;
    while (at < words.size()) {
        size_t end = words.find(' ', at);
        if (end == std::string_view::npos) end = words.size();
        if (words.substr(at, end - at) == word) return true;
        at = end + 1;
    }
    return false;
}

}  // namespace

UIRenderer::UIRenderer() = default;

// gl_ is null when Init was never called, and then there is nothing to delete.
UIRenderer::~UIRenderer() {
    if (!gl_) return;
    if (vao_) gl_->DeleteVertexArrays(1, &vao_);
    if (vbo_) gl_->DeleteBuffers(1, &vbo_);
}

// The flag is set before the build, so a shader that fails is not compiled again every frame.
// After a failure Draw treats an image with a material like one without.
bool UIRenderer::InitEffects() {
    effectsTried_ = true;
    if (!effect_.Build(*gl_, kEffectVertex, kEffectFragment)) return false;
    uProj_ = effect_.Uniform("uProj");
    uPicture_ = effect_.Uniform("uPicture");
    uHasPicture_ = effect_.Uniform("uHasPicture");
    uColor_ = effect_.Uniform("uColor");
    uKind_ = effect_.Uniform("uKind");
    uLocked_ = effect_.Uniform("uLocked");
    uFactor_ = effect_.Uniform("uFactor");
    uEdge_ = effect_.Uniform("uEdge");
    uShine_ = effect_.Uniform("uShine");
    uAspect_ = effect_.Uniform("uAspect");
    gl_->GenVertexArrays(1, &vao_);
    gl_->BindVertexArray(vao_);
    gl_->GenBuffers(1, &vbo_);
    gl_->BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Room for four vertices of x, y, u, v; DrawEffect writes new contents for each effect.
    gl_->BufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_STREAM_DRAW);
    gl_->EnableVertexAttribArray(0);
    gl_->VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    gl_->EnableVertexAttribArray(1);
    gl_->VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                             reinterpret_cast<void*>(2 * sizeof(float)));
    gl_->BindVertexArray(0);
    return true;
}

// Keeps pointers to all three arguments, so they must outlive this renderer.
Status UIRenderer::Init(GLApi& gl, GlyphAtlas& atlas, QuadBatch& batch) {
    gl_ = &gl;
    atlas_ = &atlas;
    batch_ = &batch;
    return plain_.Init(gl, false);
}

// The atlas is uploaded first, since glyphs laid out since the last flush may not be in the
// texture yet. Both batches are emptied, so a second call in a row adds nothing to the picture.
void UIRenderer::Flush(const Mat4& proj) {
    atlas_->Upload();
    plain_.Draw(proj, 0, nullptr);
    plain_.Clear();
    batch_->Draw(proj, atlas_->texture(), nullptr);
    batch_->Clear();
}

// Keeps the painting order across the two batches. For panel, text, panel, the second panel finds
// text waiting and flushes; otherwise it would be drawn together with the first, under the text.
// Atlas quads added after plain ones need no such step.
void UIRenderer::AddPlain(const QuadBatch::Vertex& a, const QuadBatch::Vertex& b, const QuadBatch::Vertex& c,
                          const QuadBatch::Vertex& d) {
    if (batch_->quads() > 0) Flush(proj_);
    plain_.Add(a, b, c, d);
}

// Goes through the items once, back to front, and changes GL state only after a flush, so queued
// quads are drawn under the state they were queued for.
void UIRenderer::Draw(World& world, const FrameCollector& items, int width, int height) {
    batch_->Clear();
    plain_.Clear();
    const UISystem& ui = world.ui();
    const float scale = ui.Scale(width, height);
    const float wu = atlas_->whiteU(), wv = atlas_->whiteV();
    proj_ = Mat4::OrthoPixels(static_cast<float>(width), static_cast<float>(height));
    const Mat4& proj = proj_;
    // Tried once for the renderer's life, whatever the outcome.
    if (!effectsTried_) effectsReady_ = InitEffects();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Cards slide out past the edges of the layout; in a wide window they must not show beside it.
    const Vector2 refTL = ui.ToPixels({0, kUIReferenceHeight}, width, height);
    // The opposite corner of the layout: with y growing downwards in pixels, refBR.y is the larger
    // one.
    const Vector2 refBR = ui.ToPixels({kUIReferenceWidth, 0}, width, height);
    glEnable(GL_SCISSOR_TEST);
    // glScissor counts from the window's bottom, so y is turned over: a lower edge at 700 in a
    // window 720 high gives 20. Sizes are rounded up.
    glScissor(static_cast<GLint>(std::floor(refTL.x)), static_cast<GLint>(std::floor(height - refBR.y)),
              static_cast<GLsizei>(std::ceil(refBR.x - refTL.x)),
              static_cast<GLsizei>(std::ceil(refBR.y - refTL.y)));
    // Follows the scissor test's state, so it is switched only when an item differs from the one
    // before.
    bool clipped = true;
    // Plain covers of the whole window one straight after another (the dark of a catch under the
    // result screen's dim) are laid as one: each is a whole extra pass over every pixel on a
    // software rasteriser. Kept premultiplied, with how much of what lies under them shows.
    Color cover{0, 0, 0, 0};
    float through = 1;
    // Turns the gathered covers into one quad. The colour is divided by its opacity again because
    // blending will multiply by it. Two black covers of 0.5 leave through = 0.25, so one black
    // quad of 0.75 is laid. Covers with alpha 0 leave through at 1, and returning there also
    // avoids a division by zero.
    auto layCover = [&] {
        if (through == 1) return;
        const float a = 1 - through;
        const Color c{cover.r / a, cover.g / a, cover.b / a, a};
        const auto w = static_cast<float>(width), h = static_cast<float>(height);
        AddPlain({0, h, 0, wu, wv, c.r, c.g, c.b, a}, {w, h, 0, wu, wv, c.r, c.g, c.b, a},
                 {w, 0, 0, wu, wv, c.r, c.g, c.b, a}, {0, 0, 0, wu, wv, c.r, c.g, c.b, a});
        cover = {0, 0, 0, 0};
        through = 1;
    };

    for (const auto& item : items.ui()) {
        const UIImage* image = item.image;
        // Only an untextured, completely filled image with no material and no text can be merged;
        // anything else has to be drawn by itself.
        const bool plainCover = item.rect->fillWindow && image && image->material.empty() &&
                                image->sprite.empty() && image->fillAmount >= 1 &&
                                !(item.text && !item.text->text.empty());
        // Gathered covers lie under this item, so they are queued before it, and before the clip
        // changes below.
        if (!plainCover) layCover();
        // Full-window covers reach past the layout: no clip while they draw.
        if (item.rect->fillWindow == clipped) {
            // What is queued, including a cover just laid, belongs to the old clip and is drawn
            // before the test is switched.
            Flush(proj);
            clipped = !clipped;
            if (clipped)
                glEnable(GL_SCISSOR_TEST);
            else
                glDisable(GL_SCISSOR_TEST);
        }
        if (plainCover) {
            const float a = Mathf::Clamp01(image->color.a);
            // The new cover goes over the gathered ones. White at 0.5 over black at 0.5 gives 0.5
            // here and through 0.25; layCover then lays 0.5 / 0.75 = 0.667 grey at opacity 0.75,
            // the same result as two passes.
            cover = {image->color.r * a + cover.r * (1 - a), image->color.g * a + cover.g * (1 - a),
                     image->color.b * a + cover.b * (1 - a), 0};
            through *= 1 - a;
            continue;
        }
        const UIRectF r = ui.RectOf(*item.rect);
        // Pixels run down from the top: the reference rectangle's top edge is its y + h.
        Vector2 tl = ui.ToPixels({r.x, r.y + r.h}, width, height);
        Vector2 br = ui.ToPixels({r.x + r.w, r.y}, width, height);
        // A window-filling item ignores its own rectangle and takes the window's corners.
        if (item.rect->fillWindow) {
            tl = {0, 0};
            br = {static_cast<float>(width), static_cast<float>(height)};
        }
        if (item.image && !item.image->material.empty() && effectsReady_) {
            // An effect is drawn immediately, so all that lies beneath it has to be on the screen
            // first.
            Flush(proj);
            DrawEffect(world, *item.image, {tl.x, tl.y, br.x, br.y}, proj, scale);
        } else if (item.image && item.image->color.a > 0 && item.image->sprite == "edge") {
            AddEdge(item.image->color, tl, br);
        } else if (item.image && item.image->color.a > 0) {
            const Color c = item.image->color;
            const float fill = Mathf::Clamp01(item.image->fillAmount);
            // A part-filled image keeps its left edge and loses width from the right: from 100 to
            // 300 at fill 0.25, it ends at 150.
            const float right = tl.x + (br.x - tl.x) * fill;
            // Pictures are plain rectangles, but for the coin, which reads better round.
            float u0 = wu, v0 = wv, u1 = wu, v1 = wv;
            if (item.image->sprite == "coin") {
                u0 = atlas_->discU0(), v0 = atlas_->discV0(), v1 = atlas_->discV1();
                // The texture is cut in the same proportion, so half a coin is its left half and
                // not a squeezed whole.
                u1 = u0 + (atlas_->discU1() - u0) * fill;
            }
            const QuadBatch::Vertex a{tl.x, br.y, 0, u0, v1, c.r, c.g, c.b, c.a},
                b{right, br.y, 0, u1, v1, c.r, c.g, c.b, c.a}, d{right, tl.y, 0, u1, v0, c.r, c.g, c.b, c.a},
                e{tl.x, tl.y, 0, u0, v0, c.r, c.g, c.b, c.a};
            // An image still on the white texel needs no texture and goes to the plain batch; the
            // disc needs the atlas. At fill 0 neither is queued.
            if (fill > 0 && u0 == wu && v0 == wv)
                AddPlain(a, b, d, e);
            else if (fill > 0)
                batch_->Add(a, b, d, e);
        }
        // Comes after the item's own image, so the text lies over it.
        if (item.text && !item.text->text.empty() && item.text->color.a > 0)
            AddText(*item.text, tl.x, tl.y, br.x, br.y, scale);
    }
    // The list may end on a cover, which no later item would lay. The clip is still off then, as
    // that cover left it.
    layCover();
    Flush(proj);
    // Left on, the scissor test would cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

// Draws one glow or card picture straight away with the effect program, then queues the card's
// name for the next Flush, which puts it over the picture. It relies on the caller having flushed.
void UIRenderer::DrawEffect(const World& world, const UIImage& image, Box box, const Mat4& proj,
                            float scale) {
    const GameObject& go = image.gameObject();
    const bool glow = HasWord(image.material, kGlow);
    const auto* transition = go.GetComponent<UITransition>();
    const auto* shine = go.GetComponent<UIShine>();
    // A missing or disabled transition counts as 1, wholly there; at 0 neither picture nor name is
    // drawn.
    const float factor = transition && transition->enabled() ? Mathf::Clamp01(transition->factor) : 1.0f;
    if (factor <= 0) return;
    const bool locked = HasWord(image.material, "LUM");
    // A glow needs no picture. For 0 the shader is told there is none and uses its own dark
    // colour.
    const GLuint picture = glow || image.sprite.empty() ? 0 : portraits_.Get(*gl_, world, image.sprite);
    // Drawing the portrait may have changed the state the UI needs.
    glEnable(GL_BLEND);
    // A glow adds its light to what is behind it, while a card covers it.
    glBlendFunc(GL_SRC_ALPHA, glow ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

    // Four corners as x, y, u, v in fan order, starting at the bottom left; v is 1 at the bottom,
    // as the shader expects.
    const float quad[16] = {box.left,  box.bottom, 0, 1, box.right, box.bottom, 1, 1,
                            box.right, box.top,    1, 0, box.left,  box.top,    0, 0};
    const Color c = image.color;
    // The edge colour matters only while dissolving, because at factor 1 the shader skips that
    // part.
    const Color edge = transition ? transition->dissolveColor : Color::white();
    gl_->UseProgram(effect_.id());
    gl_->UniformMatrix4fv(uProj_, 1, GL_FALSE, proj.m);
    gl_->Uniform1i(uPicture_, 0);
    gl_->Uniform1i(uHasPicture_, picture ? 1 : 0);
    gl_->Uniform4f(uColor_, c.r, c.g, c.b, c.a);
    gl_->Uniform1i(uKind_, glow ? 1 : 0);
    gl_->Uniform1f(uLocked_, locked ? 1.0f : 0.0f);
    gl_->Uniform1f(uFactor_, factor);
    gl_->Uniform3f(uEdge_, edge.r, edge.g, edge.b);
    // Below 0 the shader draws no band, so -1 stands for no active shine.
    gl_->Uniform1f(uShine_, shine && shine->isActiveAndEnabled() ? shine->sweep() : -1.0f);
    const float h = box.bottom - box.top;
    // A box without height would divide by zero, so it is given an aspect of 1.
    gl_->Uniform1f(uAspect_, h > 0 ? (box.right - box.left) / h : 1.0f);
    gl_->ActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    gl_->BindVertexArray(vao_);
    gl_->BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_->BufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    gl_->BindVertexArray(0);
    // Back to ordinary blending after a glow; Flush does not set it, and the following quads count
    // on it.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // A card carries its monster's name on the frame's lower band, fading in with the picture.
    if (!glow && !image.sprite.empty()) {
        // The name's box sits just above the lower edge: for a card 200 pixels high the band is
        // 24, and the box runs from 25.2 to 3.6 pixels above the bottom.
        const float band = h * 0.12f;
        const Box name{box.left, box.bottom - band * 1.05f, box.right, box.bottom - band * 0.15f};
        // Squared, so the name lags behind the picture: at factor 0.5 it has 0.25 opacity, or 0.15
        // when locked.
        const float alpha = factor * factor * (locked ? 0.6f : 1.0f);
        // AddRun multiplies the size by scale, so it is divided out here: the band is already in
        // pixels.
        AddRun(image.sprite, band * 0.62f / scale, {0.95f, 0.92f, 0.88f, alpha}, TextAlign::Center, name,
               scale);
    }
}

void UIRenderer::AddEdge(Color c, Vector2 tl, Vector2 br) {
    // Four bands round the rectangle, opaque at the rim and clear on the inside.
    const float band = 0.2f * std::min(br.x - tl.x, br.y - tl.y);
    const float u = atlas_->whiteU(), v = atlas_->whiteV();
    auto at = [&](float x, float y, float a) { return QuadBatch::Vertex{x, y, 0, u, v, c.r, c.g, c.b, a}; };
    const float x0 = tl.x, y0 = tl.y, x1 = br.x, y1 = br.y;
    const float ix0 = x0 + band, iy0 = y0 + band, ix1 = x1 - band, iy1 = y1 - band;
    const float a = c.a;
    // The four pieces are cut slantwise at the corners and share only their seams, so no pixel is
    // blended twice there and the rim stays even.
    AddPlain(at(x0, y0, a), at(x1, y0, a), at(ix1, iy0, 0), at(ix0, iy0, 0));  // top
    AddPlain(at(ix0, iy1, 0), at(ix1, iy1, 0), at(x1, y1, a), at(x0, y1, a));  // bottom
    AddPlain(at(x0, y0, a), at(ix0, iy0, 0), at(ix0, iy1, 0), at(x0, y1, a));  // left
    AddPlain(at(ix1, iy0, 0), at(x1, y0, a), at(x1, y1, a), at(ix1, iy1, 0));  // right
}

void UIRenderer::AddText(const UIText& t, float left, float top, float right, float bottom, float scale) {
    AddRun(t.text, t.fontSize, t.color, t.align, {left, top, right, bottom}, scale, t.shrinkToFit);
}

// Lays text out at the atlas's own size, wraps it to the box, shrinks it if asked, and queues one
// quad a glyph in batch_. s turns atlas units into pixels; it is settled before any glyph is
// placed.
void UIRenderer::AddRun(std::string_view text, float fontSize, Color c, TextAlign align, Box box, float scale,
                        bool shrink) {
    const float left = box.left, top = box.top, right = box.right, bottom = box.bottom;
    // The font size is the em in reference units; glyphs are stored at the atlas's em.
    float s = fontSize * scale / atlas_->pixelSize();
    // Also guards the division by s below.
    if (s <= 0) return;
    const float boxW = right - left, boxH = bottom - top;
    // Baseline steps between the lines, plus one line's full height: three lines with skip 40,
    // ascent 30 and descent -10 make 80 + 40 = 120 atlas units.
    auto blockHeight = [&](const GlyphAtlas::Layout& lay) {
        return (static_cast<float>(lay.lines.size()) - 1) * atlas_->lineSkip() + atlas_->ascent() -
               atlas_->descent();
    };
    const GlyphAtlas::Layout* lay =
        &atlas_->LayoutOf(text, std::max(1, static_cast<int>(std::floor(boxW / s))));
    // Wrapped lines that would spill out of their rectangle run into their neighbours: such a text
    // is drawn on one line instead. Whatever is still too wide or too tall is made smaller until it
    // fits, so no text leaves its rectangle.
    if (shrink) {
        // An overflow of up to 5 percent does not undo the wrapping; the shrinking below takes
        // care of it. Width 0 asks for a layout without wrapping.
        if (blockHeight(*lay) * s > boxH * 1.05f && lay->lines.size() > 1) lay = &atlas_->LayoutOf(text, 0);
        float widest = 0;
        for (const auto& line : lay->lines) widest = std::max(widest, line.width);
        if (widest > 0) s = std::min(s, boxW / widest);
        const float tall = blockHeight(*lay);
        if (tall > 0) s = std::min(s, boxH / tall);
    }
    // Lines centred as a block in the rectangle; y grows downwards here.
    float baseline = (top + bottom) * 0.5f - blockHeight(*lay) * s * 0.5f + atlas_->ascent() * s;
    for (const auto& line : lay->lines) {
        // Alignment is worked out for each line from its own width, so lines of one block may
        // start at different places.
        const float w = line.width * s;
        float x = align == TextAlign::Left    ? left
                  : align == TextAlign::Right ? right - w
                                              : (left + right - w) * 0.5f;
        // Each line owns a run of the layout's quads, given by its first index and its count.
        for (uint32_t q = line.first; q < line.first + line.count; ++q) {
            const GlyphAtlas::Quad& g = lay->quads[q];
            const float x0 = x + g.x0 * s, x1 = x + g.x1 * s;
            // Glyph heights are measured upwards from the baseline and the screen runs downwards,
            // hence the subtraction.
            const float y0 = baseline - g.y0 * s, y1 = baseline - g.y1 * s;  // bottom, top
            batch_->Add(
                {x0, y0, 0, g.u0, g.v0, c.r, c.g, c.b, c.a}, {x1, y0, 0, g.u1, g.v0, c.r, c.g, c.b, c.a},
                {x1, y1, 0, g.u1, g.v1, c.r, c.g, c.b, c.a}, {x0, y1, 0, g.u0, g.v1, c.r, c.g, c.b, c.a});
        }
        // The final s is used, so the line spacing shrinks along with the glyphs.
        baseline += atlas_->lineSkip() * s;
    }
}

}  // namespace dl::sdl
