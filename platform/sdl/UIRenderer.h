#pragma once
// The UI layer over the scene: images and texts laid out in the reference space and letterboxed
// into the window, drawn in hierarchy order in one batch.
#include "engine/World.h"
#include "platform/sdl/FrameCollector.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/QuadBatch.h"

namespace dl::sdl {

class UIRenderer {
public:
    void Init(GlyphAtlas& atlas, QuadBatch& batch) {
        atlas_ = &atlas;
        batch_ = &batch;
    }
    void Draw(World& world, const FrameCollector& items, int width, int height);

private:
    void AddEdge(Color c, Vector2 tl, Vector2 br);
    void AddText(const UIText& t, float left, float top, float right, float bottom, float scale);

    GlyphAtlas* atlas_ = nullptr;
    QuadBatch* batch_ = nullptr;
};

}  // namespace dl::sdl
