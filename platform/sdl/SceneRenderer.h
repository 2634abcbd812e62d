#pragma once
// The 3D pass: the shapes of the mesh renderers, lit by the scene's lights and ambient colour,
// faded by fog, and the world's text meshes. One vertex array per shape, every instance of a shape
// in one instanced draw.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/LookupTexture.h"
#include "engine/Result.h"
#include "engine/World.h"
#include "platform/sdl/FrameCollector.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/SceneLighting.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/SkinnedRenderer.h"
#include "platform/sdl/Surfaces.h"

namespace dl::sdl {

class SceneRenderer {
public:
    static constexpr int kMaxLights = SceneLighting::kMaxLights;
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
    // How many of the nearest lights are worked out at each pixel; the rest, or all of them at 0,
    // light the vertices. Init picks 0 on a software rasteriser, kFullPixelLights elsewhere.
    static constexpr size_t kFullPixelLights = 3;
    void SetPixelLights(size_t n) { pixelLights_ = std::min<size_t>(n, kMaxLights); }
    size_t pixelLights() const { return pixelLights_; }
    // The lights and fog of the frame being drawn, as the shaders took them.
    const SceneLighting& lighting() const { return lighting_; }
    bool software() const { return software_; }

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
    // One text's glyphs, or the plate under them.
    void AddText(const FrameCollector::TextItem& item, float em, bool plate);
    Color Graded(Color c) const { return pass_.grade ? pass_.grade->Sample(c) : c; }

    GLApi* gl_ = nullptr;
    GlyphAtlas* atlas_ = nullptr;
    QuadBatch* batch_ = nullptr;
    struct Program {
        ShaderProgram program;
        GLint viewProj = -1, ambient = -1, lightCount = -1, lightPos = -1, lightColor = -1, lightDir = -1,
              pixelLights = -1, fog = -1, fogColor = -1, back = -1, cam = -1, twoSided = -1, floor = -1,
              grade = -1, lens = -1, surfaced = -1;
    };
    // Lit at the vertices only, and with the nearest lights again at each pixel.
    std::array<Program, 2> programs_;
    const Program* cur_ = &programs_[0];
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
    size_t pixelLights_ = kFullPixelLights;
    bool software_ = false;
    SceneLighting lighting_;
    Surfaces surfaces_;        // made when the shaped pixel stage first draws
    SkinnedRenderer skinned_;  // the sculpted bodies, drawn after the opaque shapes
};

}  // namespace dl::sdl
