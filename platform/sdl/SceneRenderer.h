#pragma once
// The 3D pass: the shapes of the mesh renderers, lit by the scene's lights and ambient colour,
// faded by fog, and the world's text meshes. One vertex array per shape, every instance of a shape
// in one instanced draw.
#include <array>
#include <vector>

#include "engine/LookupTexture.h"
#include "engine/Result.h"
#include "engine/World.h"
#include "platform/sdl/FrameCollector.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/SkinnedRenderer.h"

namespace dl::sdl {

class SceneRenderer {
public:
    static constexpr int kMaxLights = 8;
    static constexpr int kShapes = static_cast<int>(Shape::Torus) + 1;
    // Boxes longer than this are cut into strips along their longest side, this many.
    static constexpr float kLongBoxEdge = 3;
    static constexpr int kLongBoxStrips = 10;

    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // How the scene is drawn for the post-processing; the defaults draw it plain.
    struct Pass {
        // The floor's mirror image: what stands above the plane y = floorHeight, mirrored, up to
        // reach units ahead, no texts. The plain view then follows over it with keepColour.
        bool mirror = false;
        bool keepColour = false;
        float floorHeight = 0;
        float reach = 14;
        // Plain view over a mirror image: how much of it shows through the floor's upward faces.
        float reflectivity = 0;
        // The colour grade, as a 3D texture for the shapes and as a table for texts and the
        // background; none while grade is null.
        const LookupTexture* grade = nullptr;
        GLuint lut = 0;
        // Lens: how far the middle bulges (0 none), how much the picture sways, and the clock.
        float bulge = 0, sway = 0, time = 0;
    };

    Status Init(GLApi& gl, GlyphAtlas& atlas, QuadBatch& batch);
    // Clears to the camera's background (black without a camera) and draws the scene.
    void Draw(World& world, const FrameCollector& items, int width, int height, const Pass& pass);
    void Draw(World& world, const FrameCollector& items, int width, int height) {
        Draw(world, items, width, height, Pass{});
    }
    // Instances drawn in the last frame, after culling.
    size_t drawnInstances() const { return drawn_; }

private:
    struct Instance {
        float row0[4], row1[4], row2[4];
        float color[4];
        float emission[4];
    };
    struct ShapeBuffers {
        GLuint vao = 0, vbo = 0, ibo = 0, instances = 0;
        GLsizei indexCount = 0;
        std::vector<Instance> opaque, transparent;
    };

    void DrawBatches(bool transparent);
    void DrawTexts(const FrameCollector& items);
    Color Graded(Color c) const { return pass_.grade ? pass_.grade->Sample(c) : c; }

    GLApi* gl_ = nullptr;
    GlyphAtlas* atlas_ = nullptr;
    QuadBatch* batch_ = nullptr;
    ShaderProgram program_;
    GLint uViewProj_ = -1, uAmbient_ = -1, uLightCount_ = -1, uLightPos_ = -1, uLightColor_ = -1, uFog_ = -1,
          uFogColor_ = -1, uBack_ = -1, uCam_ = -1, uTwoSided_ = -1, uFloor_ = -1, uGrade_ = -1, uLens_ = -1;
    // Round shapes smaller than this on screen, in pixels across, get a coarser mesh.
    static constexpr float kCoarseBelowPixels = 80;
    static constexpr int kFineSegments = 24, kCoarseSegments = 10;
    // Slots after the shapes: long boxes along x, y and z, then the coarse shapes.
    static constexpr int kLongBox = kShapes, kCoarse = kShapes + 3, kSlots = kCoarse + kShapes;
    std::array<ShapeBuffers, kSlots> shapes_;
    std::vector<FrameCollector::LightItem> lights_;
    Mat4 viewProj_;
    Pass pass_;
    FogParams fog_;
    size_t drawn_ = 0;
    SkinnedRenderer skinned_;  // the sculpted bodies, drawn after the opaque shapes
};

}  // namespace dl::sdl
