#pragma once
// The OpenGL 3.3 core entry points beyond 1.1, looked up through SDL once a context exists.
// 1.1 functions (glClear, glDrawArrays, textures...) come straight from the GL library.
#ifdef __EMSCRIPTEN__
// The page draws through WebGL 2, whose entry points are linked, not looked up.
#include <GLES3/gl3.h>
// WebGL uploads no BGRA; the targets made with it are only drawn into, where RGBA is the same.
#define GL_BGRA GL_RGBA
// WebGL has no clip planes: the page's shaders clip in the fragment stage instead
// (ShaderProgram.cpp), and switching the plane stands for dithering, which 8-bit targets ignore.
#define GL_CLIP_DISTANCE0 GL_DITHER
#else
#include <SDL_opengl.h>
#endif

#include <string>

#include "engine/Result.h"

namespace dl::sdl {

// X is a macro taking the pointer type and the function's name without its gl prefix. The loader
// puts the prefix back, so X(PFNGLUSEPROGRAMPROC, UseProgram) gives a member UseProgram that is
// looked up as "glUseProgram". Type and name must belong together: the lookup casts whatever
// address it gets, so a wrong pairing compiles and then calls with the wrong signature. Each row
// but the last needs its trailing backslash.
#define DL_GL_FUNCTIONS(X)                                       \
    X(PFNGLCREATESHADERPROC, CreateShader)                       \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
    X(PFNGLDELETESHADERPROC, DeleteShader)                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
    X(PFNGLATTACHSHADERPROC, AttachShader)                       \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                             \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                             \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                             \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                             \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv)                           \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)               \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
    X(PFNGLBUFFERDATAPROC, BufferData)                           \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                     \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)         \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)     \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                   \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
    X(PFNGLTEXIMAGE3DPROC, TexImage3D)                           \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)       \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                 \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                 \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                 \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)           \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)   \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)               \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)               \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)         \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer) \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)

struct GLApi {
#ifdef __EMSCRIPTEN__
#define DL_GL_DECLARE(type, name) decltype(&::gl##name) name = nullptr;
#else
#define DL_GL_DECLARE(type, name) type name = nullptr;
#endif
    DL_GL_FUNCTIONS(DL_GL_DECLARE)
#undef DL_GL_DECLARE

    // Needs a current context. Fails, naming what is missing, if the driver lacks any.
    Status Load();
};

}  // namespace dl::sdl
