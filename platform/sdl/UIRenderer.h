#pragma once
// The UI layer over the scene: images and texts laid out in the reference space and letterboxed
// into the window, drawn in hierarchy order in one batch (plain rectangles in an untextured one).
// Images with a material (card pictures, glows) are drawn one by one with their effects: the
// locked look, the dissolve of a transition, the band of a shine.
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "engine/World.h"
#include "platform/sdl/CardPortraits.h"
#include "platform/sdl/FrameCollector.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/ShaderProgram.h"

namespace dl::sdl {

class UIRenderer {
public:
    UIRenderer();
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    Status Init(GLApi& gl, GlyphAtlas& atlas, QuadBatch& batch);
    void Draw(World& world, const FrameCollector& items, int width, int height);

private:
    struct Box {
        float left, top, right, bottom;  // pixels, y down
    };
    void AddEdge(Color c, Vector2 tl, Vector2 br);
    // A rectangle of one colour: into the plain batch, which draws before the textured one, so
    // what the textured batch holds is drawn first whenever a plain one is to go over it.
    void AddPlain(const QuadBatch::Vertex& a, const QuadBatch::Vertex& b, const QuadBatch::Vertex& c,
                  const QuadBatch::Vertex& d);
    void AddText(const UIText& t, float left, float top, float right, float bottom, float scale);
    // shrink: made smaller, and onto one line, until it fits its box.
    void AddRun(std::string_view text, float fontSize, Color c, TextAlign align, Box box, float scale,
                bool shrink = true);
    void Flush(const Mat4& proj);
    bool InitEffects();
    void DrawEffect(const World& world, const UIImage& image, Box box, const Mat4& proj, float scale);

    GlyphAtlas* atlas_ = nullptr;
    QuadBatch* batch_ = nullptr;
    QuadBatch plain_;
    Mat4 proj_;

    GLApi* gl_ = nullptr;
    bool effectsTried_ = false, effectsReady_ = false;
    ShaderProgram effect_;
    GLuint vao_ = 0, vbo_ = 0;
    GLint uProj_ = -1, uPicture_ = -1, uHasPicture_ = -1, uColor_ = -1, uKind_ = -1, uLocked_ = -1,
          uFactor_ = -1, uEdge_ = -1, uShine_ = -1, uAspect_ = -1;
    CardPortraits portraits_;
};

}  // namespace dl::sdl
