/*
 * Compiles a vertex and a fragment shader, links them into one GL program and owns that program
 * until destruction. Failures come back as a Status carrying the driver's log. Under Emscripten
 * each source is first rewritten for WebGL 2, so callers hand over the same text on either
 * platform.
 */
#include "platform/sdl/ShaderProgram.h"

#ifdef __EMSCRIPTEN__
#include <string_view>
#endif

namespace dl::sdl {

#ifdef __EMSCRIPTEN__
namespace {

// WebGL 2 reads GLSL ES 3.0: the one source under the ES version line with the precisions ES asks
// for, and a clip plane, which ES lacks, passed on to the fragment stage and discarded by there.
std::string ForWebGL(std::string_view source, bool vertex, bool clips) {
    std::string head =
        "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
        "precision highp sampler3D;\n";
    if (clips) head += vertex ? "out float dlClip;\n" : "in float dlClip;\n";
    std::string s(source);
    // GLSL ES accepts #version only at the very start, so the source's own line goes before the
    // new head is put in.
    if (s.rfind("#version", 0) == 0) s.erase(0, s.find('\n') + 1);
    s.insert(0, head);
    if (!clips) return s;
    if (vertex) {
        const std::string_view plane = "gl_ClipDistance[0]";
        // Ends because the replacement doesn't contain the text searched for.
        for (size_t at; (at = s.find(plane)) != std::string::npos;) s.replace(at, plane.size(), "dlClip");
    } else if (size_t main = s.find("void main()"); main != std::string::npos) {
        // The interpolated distance turns negative beyond the plane, so the test runs before the
        // rest of main.
        s.insert(s.find('{', main) + 1, " if (dlClip < 0.0) discard;");
    }
    return s;
}

}  // namespace
#endif

ShaderProgram::~ShaderProgram() {
    // Build stores gl_ before it creates id_, so the GLApi must outlive this object.
    if (id_) gl_->DeleteProgram(id_);
}

Status ShaderProgram::Build(GLApi& gl, const char* vertexSource, const char* fragmentSource) {
    gl_ = &gl;
    auto compile = [&](GLenum kind, const char* src) -> Result<GLuint> {
#ifdef __EMSCRIPTEN__
        // Both stages look at the vertex source, so dlClip is declared in both or in neither.
        const bool clips = std::string_view(vertexSource).find("gl_ClipDistance") != std::string_view::npos;
        const std::string es = ForWebGL(src, kind == GL_VERTEX_SHADER, clips);
        src = es.c_str();
#endif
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
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    gl.DeleteShader(*vs.value);
    gl.DeleteShader(*fs.value);
    GLint ok = 0;
    gl.GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl.GetProgramInfoLog(id_, sizeof log, nullptr, log);
        // id_ stays set after a failed link, and the destructor releases it.
        return Status::Fail(std::string("shader link: ") + log);
    }
    return Status::Ok();
}

}  // namespace dl::sdl
