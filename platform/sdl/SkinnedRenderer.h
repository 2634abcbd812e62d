#pragma once
// Sculpted bodies in the 3D pass. Every body's surfaces are made on threads of their own, below the
// frames' priority, from the window's second frame, weighed to their bones once the first model of the kind
// is built, and then kept on the GPU for the program's life. For its first half second a body's parts are
// drawn as their shapes, so the first frames of a scene wait for no mesh; half a second in (or when the first
// body is due) whatever is still being made is waited for, which in play is nothing, so no making
// goes on into the frames after. Skinned in the vertex stage
// by the body's bone palette, lit by the scene's own lights and fogged by its fog, with a highlight and a rim
// so it reads in the dark.
#include <future>
#include <thread>
#include <vector>

#include "engine/Result.h"
#include "engine/SkinnedMesh.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/Mat4.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/ShaderProgram.h"

namespace dl::sdl {

class SkinnedRenderer {
public:
    // What the scene pass lit and fogged its shapes with.
    struct Scene {
        Mat4 viewProj;
        Color ambient;
        int lightCount = 0;
        const float* lightPos = nullptr;    // 8 vec4: position, range
        const float* lightColor = nullptr;  // 8 vec4
        FogParams fog;
        Vector3 camForward;
        float pixelsPerUnit = 1, nearClip = 0.1f;
        bool mirror = false;
        float floor[4] = {};  // height, mirrored, reflectivity
        float grade[4] = {};  // on, scale, offset
        float lens[4] = {};   // bulge, sway, time, aspect
        double time = 0;
    };
    // On screen smaller than this, in pixels across, a body takes its next coarser level.
    static constexpr float kCoarseBelowPixels = 320;

    SkinnedRenderer() = default;
    ~SkinnedRenderer();
    SkinnedRenderer(const SkinnedRenderer&) = delete;
    SkinnedRenderer& operator=(const SkinnedRenderer&) = delete;

    Status Init(GLApi& gl, GLint lutUnit);
    // A frame's bodies, named by their parts as the scene meets them at world frame `frame`. False
    // while the body is new (its parts are then drawn as their shapes); once it is due, its mesh is
    // waited for if it is not made yet, which in play it always is.
    void Clear() { bodies_.clear(); }
    bool Add(SkinnedMesh* body, long long frame);
    static constexpr long long kShapesFor = 30;
    // Draws what was added with its own program, left bound; returns how many bodies it drew.
    size_t Draw(const Scene& scene);
    // Triangles drawn in the last Draw.
    size_t triangles() const { return triangles_; }

private:
    struct Level {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    using Making = std::packaged_task<std::vector<SkinMesh>()>;
    struct Made {
        const SkinSource* source;
        std::future<std::vector<SkinMesh>> making;
        std::vector<SkinMesh> surfaces;  // made, waiting for the bones
        std::vector<Level> levels;
        Making task;  // on the web page, run when its body is first drawn
    };
    // Takes up the surfaces whose making has ended, waiting for none.
    void CollectMade();
    // Starts making the surfaces of every source not yet started.
    void StartMaking();
    // The body's levels, made, weighed and uploaded; with `wait`, made now if they are not yet.
    const Made& MeshOf(const SkinSource& source, bool wait);
    void Upload(Made& made, std::vector<SkinMesh> meshes);

    GLApi* gl_ = nullptr;
    ShaderProgram program_;
    GLint uViewProj_ = -1, uModel_ = -1, uBones_ = -1, uShown_ = -1, uAmbient_ = -1, uLightCount_ = -1,
          uLightPos_ = -1, uLightColor_ = -1, uFog_ = -1, uFogColor_ = -1, uBack_ = -1, uCam_ = -1,
          uFloor_ = -1, uGrade_ = -1, uLens_ = -1;
    // A triangle with no area, drawn in the first passes plain and blended: the software
    // rasteriser compiles its code for a new program and state at the first draw, and a first
    // monster coming into view should not be the frame that pays for it.
    void Prime();
    Level primer_;
    int primed_ = 0;
    long long passes_ = 0;
    size_t collected_ = 0;
    std::vector<std::thread> makers_;
    std::vector<Made> made_;
    std::vector<SkinnedMesh*> bodies_;
    size_t sources_ = 0;  // of SkinSource::All() whose making has been started
    size_t triangles_ = 0;
};

}  // namespace dl::sdl
