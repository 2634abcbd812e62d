// A game controller reaching the game through the window: plugged in while the menu shows, its
// d-pad and stick move the menu's focus and A presses, in a run Start pauses; pulled out, it is
// closed and lets go of what it held. The controller is SDL's virtual one, so no device is needed.
#include <SDL.h>

#include <memory>
#include <string>

#include "WindowTestSupport.h"
#include "app/Game.h"
#include "engine/UI.h"
#include "engine/UIFocus.h"
#include "platform/sdl/Controllers.h"
#include "run/SwipeController.h"

namespace dl::test {
namespace {

class WindowPad : public ::testing::Test {
protected:
    MemoryPreferences prefs;
    std::unique_ptr<Game> game;
    std::unique_ptr<sdl::Window> app;
    std::unique_ptr<sdl::Controllers> pads;
    int device = -1;
    SDL_Joystick* stick = nullptr;

    void SetUp() override {
        DL_NEED_DISPLAY();
        // The test's hidden window never has the focus; a player's pad would be read in it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        prefs.SetInt("played", 5);
        game = std::make_unique<Game>(prefs);
        app = std::make_unique<sdl::Window>(game->world(), WindowConfigOf());
        ASSERT_TRUE(Done(app->Open()));
        // As the game's window run turns them on.
        pads = std::make_unique<sdl::Controllers>();
        ASSERT_TRUE(pads->on()) << SDL_GetError();
        game->Boot();
        Frames(3);
    }
    void TearDown() override {
        if (stick) SDL_JoystickClose(stick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        pads.reset();
    }
    World& world() { return game->world(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(app->Advance());
    }
    // A controller with every button and axis SDL knows, mapped one to one.
    void PlugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(device));
        stick = SDL_JoystickOpen(device);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        Frames(2);
    }
    void Button(SDL_GameControllerButton b) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, b, 1), 0) << SDL_GetError();
        Frames(1);
        ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, b, 0), 0) << SDL_GetError();
        Frames(2);
    }
    void Axis(SDL_GameControllerAxis a, Sint16 v) {
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick, a, v), 0) << SDL_GetError();
        Frames(1);
    }
    std::string Focused() {
        UIButton* b = world().Find("Canvas")->GetComponent<UIFocus>()->focused();
        return b ? b->gameObject().name : "(none)";
    }
};

TEST_F(WindowPad, APluggedInPadWalksTheMenuStartsARunAndPauses) {
    PlugIn();
    // The front end opened it as it came.
    const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
    EXPECT_NE(SDL_GameControllerFromInstanceID(id), nullptr);

    Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "Start");
    Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "Shop");
    // The stick, pushed down and let go, is one step more.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    EXPECT_TRUE(world().input().GetKey(Key::PadDown));
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(Focused(), "Help");
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(Focused(), "Start");

    Button(SDL_CONTROLLER_BUTTON_A);
    for (int i = 0; i < 600 && !SwipeController::Instance; ++i) Frames(1);
    ASSERT_TRUE(SwipeController::Instance);
    Frames(30);
    Button(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(SwipeController::Instance->menuPanel->activeSelf());
    EXPECT_EQ(SwipeController::Instance->forwardSpeed, 0);

    // Pulled out while holding a direction: closed, and the direction is let go.
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1), 0);
    Frames(1);
    EXPECT_TRUE(world().input().GetKey(Key::PadLeft));
    SDL_JoystickClose(stick);
    stick = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    device = -1;
    Frames(2);
    EXPECT_EQ(SDL_GameControllerFromInstanceID(id), nullptr);
    EXPECT_FALSE(world().input().GetKey(Key::PadLeft));
}

}  // namespace
}  // namespace dl::test
