/*
 * Turns a list of coloured corners into one indexed draw. Init builds the program, with an atlas
 * read or without, and an index buffer that serves any batch, so a frame uploads corners and
 * nothing else. The list is filled through Clear and Add; Draw uploads it and leaves it in place,
 * so it stays until the next Clear. Blending, depth test and culling are left as the caller set
 * them.
 */
#include "platform/sdl/QuadBatch.h"

#include <cstddef>
#include <cstdint>

namespace dl::sdl {

namespace {

// Fog is worked out at the corners: glyphs are small, and pixels are what a software
// rasteriser pays for.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec4 uFog;  // start, end, fog on, far clip (0: no fading at all)
uniform vec3 uFogColor;
uniform vec3 uBack;
uniform vec3 uCam;
out vec2 vUV;
out vec4 vColor;
void main() {
    vec3 c = aColor.rgb;
    if (uFog.w > 0.0) {
        float d = distance(aPos, uCam);
        if (uFog.z > 0.5) c = mix(uFogColor, c, clamp((uFog.y - d) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0));
        c = mix(uBack, c, clamp((uFog.w - d) / (0.2 * uFog.w), 0.0, 1.0));
    }
    vUV = aUV;
    vColor = vec4(c, aColor.a);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The atlas gives coverage in its red channel and the corners give the colour. The cut at 0.004 is
// about one step of an 8-bit channel (1/255), below which blending would hardly change the
// picture.
const char* kFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float a = vColor.a * texture(uAtlas, vUV).r;
    if (a < 0.004) discard;
    fragColor = vec4(vColor.rgb, a);
}
)";

const char* kPlainFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

QuadBatch::~QuadBatch() {
    if (!gl_) return;
    if (vao_) gl_->DeleteVertexArrays(1, &vao_);
    if (vbo_) gl_->DeleteBuffers(1, &vbo_);
    if (ibo_) gl_->DeleteBuffers(1, &ibo_);
}

Status QuadBatch::Init(GLApi& gl, bool textured) {
    gl_ = &gl;
    if (auto built = program_.Build(gl, kVertex, textured ? kFragment : kPlainFragment); !built) return built;
    uViewProj_ = program_.Uniform("uViewProj");
    // The plain program has no such uniform. GL ignores values set at location -1, so Draw need
    // not know which program it has.
    uAtlas_ = program_.Uniform("uAtlas");
    uFog_ = program_.Uniform("uFog");
    uFogColor_ = program_.Uniform("uFogColor");
    uBack_ = program_.Uniform("uBack");
    uCam_ = program_.Uniform("uCam");
    vertices_.reserve(1024);

    // 32768 quads have 131072 corners, more than 16-bit indices can reach, hence 32-bit ones.
    std::vector<uint32_t> idx(kMaxQuads * 6);
    for (uint32_t q = 0; q < kMaxQuads; ++q) {
        const uint32_t b = q * 4, o = q * 6;
        // Both triangles share the diagonal from the first corner to the third: quad 1 gives 4, 5,
        // 6 and 4, 6, 7.
        idx[o] = b, idx[o + 1] = b + 1, idx[o + 2] = b + 2;
        idx[o + 3] = b, idx[o + 4] = b + 2, idx[o + 5] = b + 3;
    }
    gl.GenVertexArrays(1, &vao_);
    gl.BindVertexArray(vao_);
    gl.GenBuffers(1, &vbo_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl.BufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);
    gl.GenBuffers(1, &ibo_);
    // The vertex array remembers this binding, so it must be bound here; Draw then binds the
    // vertex array alone.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                  GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    gl.BindVertexArray(0);
    return Status::Ok();
}

void QuadBatch::Draw(const Mat4& viewProj, GLuint texture, const FogParams* fog) {
    if (vertices_.empty()) return;
    gl_->UseProgram(program_.id());
    gl_->UniformMatrix4fv(uViewProj_, 1, GL_FALSE, viewProj.m);
    gl_->Uniform1i(uAtlas_, 0);
    if (fog) {
        gl_->Uniform4f(uFog_, fog->start, fog->end, fog->fog ? 1.0f : 0.0f, fog->farClip);
        gl_->Uniform3f(uFogColor_, fog->color.r, fog->color.g, fog->color.b);
        gl_->Uniform3f(uBack_, fog->background.r, fog->background.g, fog->background.b);
        gl_->Uniform3f(uCam_, fog->cameraPos.x, fog->cameraPos.y, fog->cameraPos.z);
    } else {
        // A far clip of 0 makes the vertex shader skip all fading, so the other fog uniforms may
        // keep old values.
        gl_->Uniform4f(uFog_, 0, 0, 0, 0);
    }
    gl_->ActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    gl_->BindVertexArray(vao_);
    // The array buffer is not part of the vertex array's state, so the upload needs it bound
    // again.
    gl_->BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    // Orphan the old store so the driver need not wait for the previous frame's draw.
    gl_->BufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    gl_->BufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    // Add stops at kMaxQuads, so this count stays inside the index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads() * 6), GL_UNSIGNED_INT, nullptr);
    gl_->BindVertexArray(0);
}

}  // namespace dl::sdl
