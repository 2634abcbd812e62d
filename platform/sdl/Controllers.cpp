#include "platform/sdl/Controllers.h"

#include <SDL.h>

namespace dl::sdl {

Controllers::Controllers() : on_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

Controllers::~Controllers() {
    // Closes whatever controllers are still open.
    if (on_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace dl::sdl
