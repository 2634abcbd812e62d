#include "platform/sdl/ShaderProgram.h"

namespace dl::sdl {

ShaderProgram::~ShaderProgram() {
    if (id_) gl_->DeleteProgram(id_);
}

Status ShaderProgram::Build(GLApi& gl, const char* vertexSource, const char* fragmentSource) {
    gl_ = &gl;
    auto compile = [&](GLenum kind, const char* src) -> Result<GLuint> {
        GLuint s = gl.CreateShader(kind);
        gl.ShaderSource(s, 1, &src, nullptr);
        gl.CompileShader(s);
        GLint ok = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
            gl.DeleteShader(s);
            return Result<GLuint>::Fail(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                        " shader: " + log);
        }
        return Result<GLuint>::Ok(s);
    };
    auto vs = compile(GL_VERTEX_SHADER, vertexSource);
    if (!vs) return Status::Fail(std::move(vs.error));
    auto fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fs) {
        gl.DeleteShader(*vs.value);
        return Status::Fail(std::move(fs.error));
    }
    id_ = gl.CreateProgram();
    gl.AttachShader(id_, *vs.value);
    gl.AttachShader(id_, *fs.value);
    gl.LinkProgram(id_);
    gl.DeleteShader(*vs.value);
    gl.DeleteShader(*fs.value);
    GLint ok = 0;
    gl.GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl.GetProgramInfoLog(id_, sizeof log, nullptr, log);
        return Status::Fail(std::string("shader link: ") + log);
    }
    return Status::Ok();
}

}  // namespace dl::sdl
