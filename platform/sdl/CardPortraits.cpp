/*
 * Draws a scene model's shapes into an offscreen target and copies the result into a texture kept
 * under the picture's name. Get is the way in: it answers from the kept textures first, then looks
 * for the model, builds the shader, meshes and target on first need, and hands the model to
 * Render. Render gathers the shapes with Collect, places each with ShapeMatrix, fits a flat view
 * around them and reads the pixels back. The one target is reused for every picture, so each needs
 * a texture of its own. All of it, the destructor included, needs the GL context current.
 */
#include "platform/sdl/CardPortraits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Render.h"
#include "platform/sdl/Mat4.h"
#include "platform/sdl/ShapeMesh.h"

namespace dl::sdl {

namespace {

// The locations 0 and 1 must match the attribute pointers set in Init.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
out vec3 vNormal;
void main() {
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
}
)";

// A studio light from the upper left and a cold rim from behind, so the shapes read as solid.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float key = max(dot(n, normalize(vec3(-0.5, 0.6, 0.8))), 0.0);
    float rim = pow(1.0 - abs(n.z), 3.0) * 0.35;
    vec3 light = vec3(0.32) + vec3(1.0, 0.92, 0.82) * key * 0.85 + vec3(0.5, 0.6, 0.9) * rim;
    fragColor = vec4(uColor.rgb * light + uEmission, 1.0);
}
)";

struct Part {
    const MeshRenderer* renderer;
    Mat4 world;
};

// Walks the tree depth first, carrying each object's matrix down to its children. Only the
// renderer's own enabled flag is tested. The pointers stored in out are borrowed from the scene
// and last only as long as its components.
void Collect(const GameObject& go, const Mat4& parent, bool root, std::vector<Part>& out) {
    const Transform& t = go.transform();
    // The model's own place in the scene does not matter: it is drawn about its origin.
    const Mat4 world =
        root ? parent : parent * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const auto& c : go.components())
        if (auto* m = dynamic_cast<const MeshRenderer*>(c.get()); m && m->enabled())
            out.push_back({m, world});
    for (const Transform* ch : t.children()) Collect(ch->gameObject(), world, false, out);
}

// The shape's own matrix: the object's, scaled to the renderer's size about its offset.
Mat4 ShapeMatrix(const Part& p) {
    Mat4 m = p.world;
    const Vector3 size = p.renderer->size;
    const Vector3 centre = p.world.TransformPoint(p.renderer->offset);
    // Scaling the first three columns stretches the shape along its own axes before the object's
    // rotation applies: with size.x 2, a corner at 0.5 lands 1 away from the centre. The offset
    // went through the unscaled matrix above, so size does not move it.
    for (int r = 0; r < 3; ++r) {
        m.at(r, 0) *= size.x;
        m.at(r, 1) *= size.y;
        m.at(r, 2) *= size.z;
    }
    m.at(0, 3) = centre.x, m.at(1, 3) = centre.y, m.at(2, 3) = centre.z;
    return m;
}

}  // namespace

CardPortraits::~CardPortraits() {
    // Init sets gl_ before it creates anything, so null means there is nothing to free. After an
    // Init that stopped halfway the handles never made are still 0 and are skipped. The GLApi must
    // outlive this object.
    if (!gl_) return;
    for (auto& [name, tex] : textures_)
        if (tex) glDeleteTextures(1, &tex);
    for (Mesh& m : meshes_) {
        if (m.vao) gl_->DeleteVertexArrays(1, &m.vao);
        if (m.vbo) gl_->DeleteBuffers(1, &m.vbo);
        if (m.ibo) gl_->DeleteBuffers(1, &m.ibo);
    }
}

bool CardPortraits::Init(GLApi& gl) {
    gl_ = &gl;
    if (!program_.Build(gl, kVertex, kFragment)) return false;
    uViewProj_ = program_.Uniform("uViewProj");
    uModel_ = program_.Uniform("uModel");
    uColor_ = program_.Uniform("uColor");
    uEmission_ = program_.Uniform("uEmission");
    // A mesh's index is the numeric value of its Shape; Render finds it by the same cast.
    for (size_t k = 0; k < meshes_.size(); ++k) {
        const ShapeMesh mesh = ShapeMesh::Build(static_cast<Shape>(k), 32);
        Mesh& m = meshes_[k];
        m.count = static_cast<GLsizei>(mesh.indices.size());
        gl.GenVertexArrays(1, &m.vao);
        gl.BindVertexArray(m.vao);
        gl.GenBuffers(1, &m.vbo);
        gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
        gl.BufferData(GL_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(ShapeMesh::Vertex)),
                      mesh.vertices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(ShapeMesh::Vertex));
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        gl.GenBuffers(1, &m.ibo);
        // The vertex array records this binding, so it must still be bound here, and is let go
        // before the next mesh binds its own.
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)), mesh.indices.data(),
                      GL_STATIC_DRAW);
        gl.BindVertexArray(0);
    }
    target_ = std::make_unique<RenderTexture>(gl);
    return target_->Resize(kWidth, kHeight, GL_RGBA8, true);
}

GLuint CardPortraits::Get(GLApi& gl, const World& world, const std::string& picture) {
    if (auto it = textures_.find(picture); it != textures_.end()) return it->second;
    // A failed Init is not tried again.
    if (failed_) return 0;
    const GameObject* model = nullptr;
    const std::string name = kModelPrefix + picture;
    for (const auto& o : world.objects())
        if (o->name == name && !o->pendingDestroy()) model = o.get();
    if (!model) return 0;  // looked for again later: a scene that has it may come
    if (!ready_) {
        // Init may leave another framebuffer bound, and the caller may be in the middle of drawing
        // into its own.
        GLint framebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        ready_ = Init(gl);
        failed_ = !ready_;
        gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        if (failed_) return 0;
    }
    // A model without enabled renderers gives 0, and that is kept too, so it is not drawn again
    // later; a missing model is not kept.
    return textures_[picture] = Render(*model);
}

GLuint CardPortraits::Render(const GameObject& model) {
    GLApi& gl = *gl_;
    std::vector<Part> parts;
    Collect(model, Mat4{}, true, parts);
    // Framed on everything the model holds: its frame is the widest part.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Part& p : parts) {
        const Mat4 m = ShapeMatrix(p);
        // The three bits of corner pick the signs: 5 is binary 101, giving (0.5, -0.5, 0.5).
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                corner & 4 ? 0.5f : -0.5f};
            const Vector3 w = m.TransformPoint(local);
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
        }
    }
    // Without parts the bounds are still inverted, so leave before they are used or any GL state
    // changes.
    if (parts.empty()) return 0;

    // Straight on, without perspective, so the frame fills the picture exactly.
    const float aspect = static_cast<float>(kWidth) / kHeight;
    float halfH = (hi.y - lo.y) / 2, halfW = (hi.x - lo.x) / 2;
    // Widens the shorter side to the picture's shape, 296 / 400 = 0.74. A model 1.48 wide and 1
    // high has halves 0.74 and 0.5; halfH grows to 1 and halfW stays 0.74, leaving room above and
    // below.
    halfH = std::max(halfH, halfW / aspect);
    halfW = halfH * aspect;
    const float cx = (lo.x + hi.x) / 2, cy = (lo.y + hi.y) / 2;
    // The margin of 1 at each end keeps the depth range at least 2, even for a flat model.
    const float nearZ = hi.z + 1, farZ = lo.z - 1;  // the camera stands in front and looks down -z
    Mat4 vp;
    vp.at(0, 0) = 1 / halfW, vp.at(0, 3) = -cx / halfW;
    vp.at(1, 1) = 1 / halfH, vp.at(1, 3) = -cy / halfH;
    // Depth -1 at the near plane, +1 at the far one.
    vp.at(2, 2) = 2 / (farZ - nearZ), vp.at(2, 3) = -1 - vp.at(2, 2) * nearZ;

    GLint framebuffer = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    target_->Bind();
    // A scissor box left by the caller would clip both the clear and the shapes.
    glDisable(GL_SCISSOR_TEST);
    // Uncovered pixels keep alpha 0 while the shader writes alpha 1, so the model stands cut out.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    gl.UseProgram(program_.id());
    gl.UniformMatrix4fv(uViewProj_, 1, GL_FALSE, vp.m);
    for (const Part& p : parts) {
        const auto shape = static_cast<size_t>(p.renderer->shape);
        // Such a part has still counted towards the frame.
        if (shape >= meshes_.size()) continue;
        const Mat4 m = ShapeMatrix(p);
        const Color c = p.renderer->color, e = p.renderer->emission;
        gl.UniformMatrix4fv(uModel_, 1, GL_FALSE, m.m);
        gl.Uniform4f(uColor_, c.r, c.g, c.b, c.a);
        gl.Uniform3f(uEmission_, e.r, e.g, e.b);
        gl.BindVertexArray(meshes_[shape].vao);
        glDrawElements(GL_TRIANGLES, meshes_[shape].count, GL_UNSIGNED_SHORT, nullptr);
    }
    gl.BindVertexArray(0);
    std::vector<unsigned char> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Must come before the caller's framebuffer is bound again. Rows arrive bottom first, the
    // order glTexImage2D takes them in.
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // Depth test, blending and culling stay off afterwards, whatever they were before.
    glDisable(GL_DEPTH_TEST);
    if (scissor) glEnable(GL_SCISSOR_TEST);

    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // Only level 0 is uploaded, and the default filter expects mipmaps, without which the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return tex;
}

}  // namespace dl::sdl
