/*
 * Fills the table of OpenGL function pointers from one macro list, taking linked symbols in the
 * web build and looking names up through SDL elsewhere.
 */
#include "platform/sdl/GLApi.h"

#ifndef __EMSCRIPTEN__
#include <SDL.h>
#endif

namespace dl::sdl {

#ifdef __EMSCRIPTEN__
Status GLApi::Load() {
#define DL_GL_LOAD(type, name) name = &::gl##name;
    DL_GL_FUNCTIONS(DL_GL_LOAD)
#undef DL_GL_LOAD
    return Status::Ok();
}
#else

Status GLApi::Load() {
    // Collects every missing name before failing, so one message lists them all.
    std::string missing;
#define DL_GL_LOAD(type, name)                                        \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) missing += (missing.empty() ? "gl" : ", gl") + std::string(#name);
    DL_GL_FUNCTIONS(DL_GL_LOAD)
#undef DL_GL_LOAD
    return missing.empty() ? Status::Ok() : Status::Fail("the OpenGL driver lacks " + missing);
}
#endif

}  // namespace dl::sdl
