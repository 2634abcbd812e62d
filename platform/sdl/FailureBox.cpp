#include "platform/sdl/FailureBox.h"

#include <SDL.h>

#include <cstdlib>

namespace dl::sdl {

bool ShowFailureBox(const std::string& text) {
    // Without either, SDL would try every kind of display it knows before giving up.
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wayland || !*wayland)) return false;
    // With video started, the box is the display's own kind; without, SDL tries another program
    // first and may give up there.
    // Nothing reads SDL's quit event here: a signal to stop ends the process as it would anywhere.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool shown =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Dread Lanes", text.c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace dl::sdl
