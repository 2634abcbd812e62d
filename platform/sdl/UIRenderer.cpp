#include "platform/sdl/UIRenderer.h"

#include <algorithm>
#include <cmath>

namespace dl::sdl {

void UIRenderer::Draw(World& world, const FrameCollector& items, int width, int height) {
    batch_->Clear();
    const UISystem& ui = world.ui();
    const float scale = ui.Scale(width, height);
    const float wu = atlas_->whiteU(), wv = atlas_->whiteV();
    for (const auto& item : items.ui()) {
        const UIRectF r = ui.RectOf(*item.rect);
        // Pixels run down from the top: the reference rectangle's top edge is its y + h.
        Vector2 tl = ui.ToPixels({r.x, r.y + r.h}, width, height);
        Vector2 br = ui.ToPixels({r.x + r.w, r.y}, width, height);
        if (item.rect->fillWindow) {
            tl = {0, 0};
            br = {static_cast<float>(width), static_cast<float>(height)};
        }
        if (item.image && item.image->color.a > 0 && item.image->sprite == "edge") {
            AddEdge(item.image->color, tl, br);
        } else if (item.image && item.image->color.a > 0) {
            const Color c = item.image->color;
            const float fill = Mathf::Clamp01(item.image->fillAmount);
            const float right = tl.x + (br.x - tl.x) * fill;
            // Pictures are plain rectangles, but for the coin, which reads better round.
            float u0 = wu, v0 = wv, u1 = wu, v1 = wv;
            if (item.image->sprite == "coin") {
                u0 = atlas_->discU0(), v0 = atlas_->discV0(), v1 = atlas_->discV1();
                u1 = u0 + (atlas_->discU1() - u0) * fill;
            }
            if (fill > 0)
                batch_->Add({tl.x, br.y, 0, u0, v1, c.r, c.g, c.b, c.a},
                            {right, br.y, 0, u1, v1, c.r, c.g, c.b, c.a},
                            {right, tl.y, 0, u1, v0, c.r, c.g, c.b, c.a},
                            {tl.x, tl.y, 0, u0, v0, c.r, c.g, c.b, c.a});
        }
        if (item.text && !item.text->text.empty() && item.text->color.a > 0)
            AddText(*item.text, tl.x, tl.y, br.x, br.y, scale);
    }
    atlas_->Upload();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    batch_->Draw(Mat4::OrthoPixels(static_cast<float>(width), static_cast<float>(height)), atlas_->texture(),
                 nullptr);
}

void UIRenderer::AddEdge(Color c, Vector2 tl, Vector2 br) {
    // Four bands round the rectangle, opaque at the rim and clear on the inside.
    const float band = 0.2f * std::min(br.x - tl.x, br.y - tl.y);
    const float u = atlas_->whiteU(), v = atlas_->whiteV();
    auto at = [&](float x, float y, float a) { return QuadBatch::Vertex{x, y, 0, u, v, c.r, c.g, c.b, a}; };
    const float x0 = tl.x, y0 = tl.y, x1 = br.x, y1 = br.y;
    const float ix0 = x0 + band, iy0 = y0 + band, ix1 = x1 - band, iy1 = y1 - band;
    const float a = c.a;
    batch_->Add(at(x0, y0, a), at(x1, y0, a), at(ix1, iy0, 0), at(ix0, iy0, 0));  // top
    batch_->Add(at(ix0, iy1, 0), at(ix1, iy1, 0), at(x1, y1, a), at(x0, y1, a));  // bottom
    batch_->Add(at(x0, y0, a), at(ix0, iy0, 0), at(ix0, iy1, 0), at(x0, y1, a));  // left
    batch_->Add(at(ix1, iy0, 0), at(x1, y0, a), at(x1, y1, a), at(ix1, iy1, 0));  // right
}

void UIRenderer::AddText(const UIText& t, float left, float top, float right, float bottom, float scale) {
    // The font size is the em in reference units; glyphs are stored at the atlas's em.
    float s = t.fontSize * scale / atlas_->pixelSize();
    if (s <= 0) return;
    const float boxW = right - left, boxH = bottom - top;
    auto blockHeight = [&](const GlyphAtlas::Layout& lay) {
        return (static_cast<float>(lay.lines.size()) - 1) * atlas_->lineSkip() + atlas_->ascent() -
               atlas_->descent();
    };
    const GlyphAtlas::Layout* lay =
        &atlas_->LayoutOf(t.text, std::max(1, static_cast<int>(std::floor(boxW / s))));
    // Wrapped lines that would spill out of their rectangle run into their neighbours: such a text
    // is drawn on one line instead. Whatever is still too wide or too tall is made smaller until it
    // fits, so no text leaves its rectangle.
    if (t.shrinkToFit) {
        if (blockHeight(*lay) * s > boxH * 1.05f && lay->lines.size() > 1) lay = &atlas_->LayoutOf(t.text, 0);
        float widest = 0;
        for (const auto& line : lay->lines) widest = std::max(widest, line.width);
        if (widest > 0) s = std::min(s, boxW / widest);
        const float tall = blockHeight(*lay);
        if (tall > 0) s = std::min(s, boxH / tall);
    }
    const Color c = t.color;
    // Lines centred as a block in the rectangle; y grows downwards here.
    float baseline = (top + bottom) * 0.5f - blockHeight(*lay) * s * 0.5f + atlas_->ascent() * s;
    for (const auto& line : lay->lines) {
        const float w = line.width * s;
        float x = t.align == TextAlign::Left    ? left
                  : t.align == TextAlign::Right ? right - w
                                                : (left + right - w) * 0.5f;
        for (uint32_t q = line.first; q < line.first + line.count; ++q) {
            const GlyphAtlas::Quad& g = lay->quads[q];
            const float x0 = x + g.x0 * s, x1 = x + g.x1 * s;
            const float y0 = baseline - g.y0 * s, y1 = baseline - g.y1 * s;  // bottom, top
            batch_->Add(
                {x0, y0, 0, g.u0, g.v0, c.r, c.g, c.b, c.a}, {x1, y0, 0, g.u1, g.v0, c.r, c.g, c.b, c.a},
                {x1, y1, 0, g.u1, g.v1, c.r, c.g, c.b, c.a}, {x0, y1, 0, g.u0, g.v1, c.r, c.g, c.b, c.a});
        }
        baseline += atlas_->lineSkip() * s;
    }
}

}  // namespace dl::sdl
