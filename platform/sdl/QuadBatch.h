#pragma once
// Textured, coloured quads in one draw: the glyphs of world texts, and the UI layer.
#include <vector>

#include "engine/Math.h"
#include "engine/Result.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/Mat4.h"
#include "platform/sdl/ShaderProgram.h"

namespace dl::sdl {

// Distance fading shared by meshes and world text.
struct FogParams {
    bool fog = false;
    float start = 0, end = 1;
    Color color;
    Color background;  // what the far end fades into
    float farClip = 100;
    Vector3 cameraPos;
};

class QuadBatch {
public:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };
    static constexpr size_t kMaxQuads = 32768;

    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Untextured batches draw only the corners' colours, for plain rectangles that would
    // otherwise pay a filtered read of a white texel at every pixel.
    Status Init(GLApi& gl, bool textured = true);
    void Clear() { vertices_.clear(); }
    // Corners counter-clockwise from the first; quads beyond the capacity are dropped.
    void Add(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        if (vertices_.size() + 4 > kMaxQuads * 4) return;
        vertices_.push_back(a);
        vertices_.push_back(b);
        vertices_.push_back(c);
        vertices_.push_back(d);
    }
    size_t quads() const { return vertices_.size() / 4; }
    // Draws what was added since Clear; fog null for none.
    void Draw(const Mat4& viewProj, GLuint texture, const FogParams* fog);

private:
    GLApi* gl_ = nullptr;
    ShaderProgram program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLint uViewProj_ = -1, uAtlas_ = -1, uFog_ = -1, uFogColor_ = -1, uBack_ = -1, uCam_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace dl::sdl
