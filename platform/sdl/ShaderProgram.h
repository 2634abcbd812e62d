/*
 * Holds one GL program name and cannot be copied, so no two objects share it; Build is given the
 * GLApi and must come before Uniform, which calls through gl_, null until set.
 */
#pragma once
// A linked GLSL program and its uniform locations.
#include <string>

#include "engine/Result.h"
#include "platform/sdl/GLApi.h"

namespace dl::sdl {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    Status Build(GLApi& gl, const char* vertexSource, const char* fragmentSource);
    GLuint id() const { return id_; }
    GLint Uniform(const char* name) const { return gl_->GetUniformLocation(id_, name); }

private:
    GLApi* gl_ = nullptr;
    GLuint id_ = 0;
};

}  // namespace dl::sdl
