/*
 * Fills the function pointers by expanding the header's list into one lookup per entry.
 */
#include "platform/sdl/GLApi.h"

#include <SDL.h>

namespace dl::sdl {

// Carries on past a failure, so that missing names each absent function, as in "glCreateShader,
// glTexImage3D".
bool GLApi::Load(std::string* missing) {
    bool ok = true;
#define DL_GL_LOAD(type, name)                                                            \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                     \
    if (!name) {                                                                          \
        ok = false;                                                                       \
        if (missing) *missing += (missing->empty() ? "gl" : ", gl") + std::string(#name); \
    }
    DL_GL_FUNCTIONS(DL_GL_LOAD)
#undef DL_GL_LOAD
    return ok;
}

}  // namespace dl::sdl
