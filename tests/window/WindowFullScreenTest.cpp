// The game's full-screen flag reaches the window: set by the settings page's switch, flipped by F11,
// followed by the window from the next frame.
#include <SDL.h>

#include "GameWindow.h"
#include "content/ui/FullScreenSetting.h"
#include "engine/PrefKeys.h"

namespace dl::test {
namespace {

TEST(WindowFullScreen, TheSwitchAndF11MoveTheWindowThroughTheSameFlag) {
    DL_NEED_DISPLAY();
    GameWindow g(1);
    auto full = [&] { return (SDL_GetWindowFlags(g.app().window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    g.Script("frames 3\n");
    ASSERT_FALSE(full());

    g.Script("click Settings\nclick FullScreen\nframes 1\n");
    EXPECT_TRUE(g.world().application().fullscreen);
    EXPECT_TRUE(full());

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    g.Script("frames 1\n");
    EXPECT_FALSE(g.world().application().fullscreen);
    EXPECT_FALSE(full());
    // The key is for the moment; the stored choice is the switch's.
    EXPECT_EQ(g.world().prefs().GetInt(keys::kFullScreen), 1);
}

}  // namespace
}  // namespace dl::test
