#pragma once
// One picture of the world as it stands, drawn by the parts a front end owns: the scene through the
// post-processing chain when it has a picture of its own, then the UI over it. The window and the
// web page draw with it alike.
#include "engine/Result.h"

namespace dl {

class World;

namespace sdl {

class FrameCollector;
class GlyphAtlas;
class QuadBatch;
struct GLApi;
class LightSmoother;
class PostChain;
class SceneRenderer;
class UIRenderer;

struct PictureParts {
    FrameCollector& collector;
    LightSmoother& lights;
    PostChain& post;
    SceneRenderer& scene;
    UIRenderer& ui;
};

// The parts' GL objects, the text's texture first, in the context that is current.
Status OpenPicture(GLApi& gl, GlyphAtlas& atlas, QuadBatch& batch, const PictureParts& parts,
                   int glyphPixels);

// Into the bound target, of width x height pixels; steady: one of a run of frames, which may draw
// from the one before (see PostChain::Begin).
void DrawWorld(World& world, const PictureParts& parts, int width, int height, bool steady);

}  // namespace sdl
}  // namespace dl
