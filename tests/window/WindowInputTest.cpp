// The window's input reaching the game as a player gives it: the mouse and the first finger as the
// pointer, keys that swipe and pause beside it, the focus, and closing the window.
#include <SDL.h>

#include <memory>

#include "WindowTestSupport.h"
#include "app/Game.h"
#include "engine/Component.h"
#include "engine/UI.h"
#include "run/SwipeController.h"

namespace dl::test {
namespace {

// Counts the presses the game samples.
struct PointerProbe : Component {
    int downs = 0, ups = 0;
    Vector2 downAt;
    void Update() override {
        const Input& in = world().input();
        if (in.GetMouseButtonDown()) ++downs, downAt = in.mousePosition();
        if (in.GetMouseButtonUp()) ++ups;
    }
};

class WindowInput : public ::testing::Test {
protected:
    MemoryPreferences prefs;
    std::unique_ptr<Game> game;
    std::unique_ptr<sdl::Window> app;

    void SetUp() override {
        DL_NEED_DISPLAY();
        prefs.SetInt("played", 5);  // no first-run hint stopping the runner
        game = std::make_unique<Game>(prefs);
        app = std::make_unique<sdl::Window>(game->world(), WindowConfigOf());
        ASSERT_TRUE(Done(app->Open()));
        game->Boot();
        Frames(3);
    }
    World& world() { return game->world(); }
    static SwipeController* Runner() { return SwipeController::Instance.get(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(app->Advance());
    }
    template <class F>
    bool Until(int maxFrames, F done) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            if (!app->Advance()) return false;
        return done();
    }
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, float x, float y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
        Push(e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        Push(e);
    }
    // A key where a US layout has it.
    void Key(SDL_Keycode k) { Key(k, SDL_GetScancodeFromKey(k)); }
    void Key(SDL_Keycode k, SDL_Scancode place) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = place;
        Push(e);
        e.type = SDL_KEYUP;
        Push(e);
    }
    void Focus(bool on) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(app->window());
        e.window.event = on ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        Push(e);
    }
    // The middle of a button, in window pixels.
    Vector2 Middle(const char* name) {
        GameObject* go = world().Find(name);
        EXPECT_NE(go, nullptr) << name;
        if (!go) return {};
        UIRectF r = world().ui().RectOf(*go->GetComponent<UIRect>());
        return world().ui().ToPixels({r.x + r.w / 2, r.y + r.h / 2}, 540, 960);
    }
    void StartRunWithTheMouse() {
        Vector2 start = Middle("Start");
        Mouse(SDL_MOUSEBUTTONDOWN, start.x, start.y);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, start.x, start.y);
        ASSERT_TRUE(Until(600, [] { return Runner() != nullptr; }));
        // Into the corridor, past the first gate: the lanes are open.
        ASSERT_TRUE(Until(600, [] {
            return Runner()->generator && Runner()->generator->correctText() && !Runner()->locking;
        }));
    }
    bool PauseMenuShown() { return Runner()->menuPanel->activeSelf() && Runner()->back->activeSelf(); }
};

TEST_F(WindowInput, ArrowsAndLettersSwipeInTheFrameThatReadsThem) {
    StartRunWithTheMouse();
    Key(SDLK_LEFT);
    Frames(1);
    EXPECT_EQ(Runner()->destination, -2.5f);
    // Each press is a swipe of its own, also two in the same frame.
    Key(SDLK_d);
    Key(SDLK_RIGHT);
    Frames(1);
    EXPECT_EQ(Runner()->destination, 2.5f);
    Key(SDLK_a);
    Frames(1);
    EXPECT_EQ(Runner()->destination, 0.0f);
    EXPECT_FALSE(Runner()->locking);
}

// The letters are read by their place: on a French layout the key under the left hand's little
// finger prints Q and still swipes left, and the one that prints A (where a US Q is) does nothing.
TEST_F(WindowInput, LettersAreReadByTheirPlaceOnTheKeyboard) {
    StartRunWithTheMouse();
    Key(SDLK_q, SDL_SCANCODE_A);
    Frames(1);
    EXPECT_EQ(Runner()->destination, -2.5f);
    Key(SDLK_a, SDL_SCANCODE_Q);
    Frames(1);
    EXPECT_EQ(Runner()->destination, -2.5f);
    Key(SDLK_d, SDL_SCANCODE_D);
    Frames(1);
    EXPECT_EQ(Runner()->destination, 0.0f);
}

TEST_F(WindowInput, AKeySwipeLeavesThePointerToThePlayer) {
    StartRunWithTheMouse();
    Key(SDLK_LEFT);
    Frames(1);
    ASSERT_EQ(Runner()->destination, -2.5f);
    EXPECT_FALSE(world().input().GetMouseButton());
    // A press straight after it is the player's own, and swipes as a finger does.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 480);
    Frames(1);
    EXPECT_TRUE(world().input().GetMouseButtonDown());
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 300;
    e.motion.y = 480;
    Push(e);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, 300, 480);
    Frames(1);
    EXPECT_EQ(Runner()->destination, 0.0f);
    EXPECT_FALSE(world().input().GetMouseButton());
}

TEST_F(WindowInput, EscapeAndPPauseAndResumeButNeverLeaveTheResultScreen) {
    StartRunWithTheMouse();
    Key(SDLK_ESCAPE);
    Frames(1);
    EXPECT_TRUE(PauseMenuShown());
    EXPECT_EQ(Runner()->forwardSpeed, 0);
    Key(SDLK_p);
    Frames(1);
    EXPECT_FALSE(Runner()->menuPanel->activeSelf());
    EXPECT_EQ(Runner()->forwardSpeed, 5.2f);

    // Leaving the window pauses the run as the pause button does; coming back leaves it paused.
    Focus(false);
    Frames(1);
    EXPECT_TRUE(PauseMenuShown());
    EXPECT_FALSE(world().application().isFocused);
    Focus(true);
    Frames(1);
    EXPECT_TRUE(world().application().isFocused);
    EXPECT_TRUE(PauseMenuShown());
    Key(SDLK_ESCAPE);
    Frames(1);
    EXPECT_EQ(Runner()->forwardSpeed, 5.2f);

    // Straight on until a monster ends the run; the result screen stays whatever is pressed.
    ASSERT_TRUE(
        Until(6000, [] { return Runner()->menuPanel->activeSelf() && !Runner()->back->activeSelf(); }));
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_p}) {
        Key(k);
        Frames(1);
        EXPECT_TRUE(Runner()->menuPanel->activeSelf());
        EXPECT_FALSE(Runner()->back->activeSelf());
        EXPECT_EQ(Runner()->forwardSpeed, 0);
    }
    Focus(false);
    Frames(1);
    EXPECT_FALSE(Runner()->back->activeSelf());
}

TEST_F(WindowInput, TheFirstFingerIsThePointerAndTouchesAreNotCountedTwice) {
    auto* probe = world().CreateObject("probe").AddComponent<PointerProbe>();
    Frames(1);
    // A touch arrives as a finger and again as a mouse copy; a second finger is ignored.
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 480, SDL_TOUCH_MOUSEID);
    Frames(1);
    Finger(SDL_FINGERDOWN, 8, 0.75f, 0.75f);
    Finger(SDL_FINGERMOTION, 7, 0.3f, 0.5f);
    Frames(1);
    Finger(SDL_FINGERUP, 8, 0.75f, 0.75f);
    Frames(1);
    EXPECT_EQ(probe->ups, 0);
    Finger(SDL_FINGERUP, 7, 0.3f, 0.5f);
    Mouse(SDL_MOUSEBUTTONUP, 162, 480, SDL_TOUCH_MOUSEID);
    Frames(1);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    EXPECT_EQ(probe->downAt, (Vector2{135, 480}));

    // The mouse is a pointer of its own; a press held while the window loses the focus is let go.
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 60);
    Frames(1);
    EXPECT_EQ(probe->downs, 2);
    EXPECT_EQ(probe->downAt, (Vector2{50, 60}));
    Focus(false);
    Frames(1);
    EXPECT_EQ(probe->ups, 2);
    EXPECT_FALSE(world().input().GetMouseButton());
}

TEST_F(WindowInput, F11TogglesFullScreen) {
    auto full = [&] { return (SDL_GetWindowFlags(app->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    ASSERT_FALSE(full());
    Key(SDLK_F11);
    Frames(1);
    EXPECT_TRUE(full());
    Key(SDLK_F11);
    Frames(1);
    EXPECT_FALSE(full());
}

TEST_F(WindowInput, ClosingTheWindowQuitsTheGame) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    EXPECT_FALSE(app->Advance());
    EXPECT_TRUE(world().application().quitRequested);
}

}  // namespace
}  // namespace dl::test
