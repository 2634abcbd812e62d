/*
 * Compiles a vertex and a fragment shader, links them into one GL program and keeps its id until
 * the destructor deletes it. A compile or link failure makes Build return false and, when error is
 * given, stores the driver's log there with the name of the stage that failed.
 */
#include "platform/sdl/ShaderProgram.h"

namespace dl::sdl {

ShaderProgram::~ShaderProgram() {
    // gl_ is set before id_ can become non-zero, so an object that was never built does not touch
    // GL here.
    if (id_) gl_->DeleteProgram(id_);
}

bool ShaderProgram::Build(GLApi& gl, const char* vertexSource, const char* fragmentSource,
                          std::string* error) {
    gl_ = &gl;
    auto compile = [&](GLenum kind, const char* src) -> GLuint {
        GLuint s = gl.CreateShader(kind);
        gl.ShaderSource(s, 1, &src, nullptr);
        gl.CompileShader(s);
        GLint ok = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
            if (error)
                *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
            gl.DeleteShader(s);
            return 0;
        }
        return s;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fs) {
        gl.DeleteShader(vs);
        return false;
    }
    id_ = gl.CreateProgram();
    gl.AttachShader(id_, vs);
    gl.AttachShader(id_, fs);
    gl.LinkProgram(id_);
    // GL keeps attached shaders alive until the program goes, so their names can be given up
    // whether or not the link worked.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl.GetProgramInfoLog(id_, sizeof log, nullptr, log);
        if (error) *error = std::string("shader link: ") + log;
        return false;
    }
    return true;
}

}  // namespace dl::sdl
