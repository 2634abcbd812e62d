// The keyboard in a run, through a headless script as through a window: Left/A and Right/D swipe one
// lane over the running corridor only, in the frame the key is read and without the pointer,
// Escape/P pause and resume but never leave the result screen, and none of it touches the heap in
// steady play. This binary counts every allocation made through new.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "run/SwipeController.h"
#include "tests/support/CountAllocations.h"

namespace dl {
namespace {

// The real run scene of a returning player (no first-run hint), past the first gate.
struct KeyRun {
    MemoryPreferences prefs;
    Game game{prefs};
    HeadlessDriver driver{game};
    std::ostringstream out;
    bool failed = false;  // the game logged an exception

    KeyRun() {
        world().log().SetSink([this](std::string_view line) {
            if (line.find("exception") != std::string_view::npos) failed = true;
        });
        world().random().Seed(11);
        driver.SetStartScene(1);
        Run("pref played 5\nframes 30");
        EXPECT_FALSE(runner().locking);
    }
    ~KeyRun() { EXPECT_FALSE(failed) << "the game logged an exception"; }

    World& world() { return game.world(); }
    static SwipeController& runner() { return *SwipeController::Instance; }
    void Run(const std::string& script) { driver.RunScriptText(script, out); }
    // Frames a script took.
    long long Timed(const std::string& script) {
        const long long before = driver.frames();
        Run(script);
        return driver.frames() - before;
    }
    static bool Shown(const GameObject* go) { return go->activeSelf(); }
    bool PauseMenu() { return Shown(runner().menuPanel) && Shown(runner().back); }
    bool ResultScreen() { return Shown(runner().menuPanel) && !Shown(runner().back); }
};

TEST(KeyControls, ArrowsAndLettersSwipeOneLaneOverTheCorridor) {
    KeyRun r;
    ASSERT_EQ(r.runner().destination, 0);
    // Down and up: the swipe is taken as the key goes down, so the key's gesture is all there is.
    EXPECT_EQ(r.Timed("key left"), 2);
    EXPECT_EQ(r.runner().destination, -2.5f);
    const struct {
        const char* key;
        float lane;
    } presses[] = {{"d", 0}, {"right", 2.5f}, {"a", 0}, {"left", -2.5f}};
    for (const auto& p : presses) {
        r.Run(std::string("key ") + p.key);
        EXPECT_EQ(r.runner().destination, p.lane) << p.key;
    }
    // Two keys in the same frame: two swipes, one after the other, both in that frame.
    Input& in = r.world().inputSource();
    for (Key k : {Key::D, Key::Right}) in.KeyDown(k), in.KeyUp(k);
    r.driver.Step(1);
    EXPECT_EQ(r.runner().destination, 2.5f);
    EXPECT_FALSE(in.GetMouseButton());
}

TEST(KeyControls, AKeySwipeLeavesAHeldFingerAloneAndNeverPlaysOverAPanel) {
    KeyRun r;
    // A finger already down keeps its own gesture; the key swipes beside it.
    r.Run("press 540 1000\nframes 1\nkey left");
    EXPECT_EQ(r.runner().destination, -2.5f);
    EXPECT_TRUE(r.world().inputSource().GetMouseButton());
    r.Run("move 700 1000\nframes 1\nrelease\nframes 1");
    EXPECT_EQ(r.runner().destination, 0);
    r.Run("key left");

    // Over the pause menu the arrows walk the menu's focus: no swipe.
    r.Run("key escape");
    ASSERT_TRUE(r.PauseMenu());
    EXPECT_EQ(r.Timed("key right"), 2);
    EXPECT_FALSE(r.world().inputSource().GetMouseButton());
    EXPECT_TRUE(r.PauseMenu());
    // Nor one pressed in the frame the pause came up.
    r.Run("key escape");
    Input& in = r.world().inputSource();
    for (Key k : {Key::Right, Key::Escape}) in.KeyDown(k), in.KeyUp(k);
    r.driver.Step(8);
    EXPECT_TRUE(r.PauseMenu());
    EXPECT_FALSE(in.GetMouseButton());
    r.Run("key p\nframes 8");
    EXPECT_EQ(r.runner().destination, -2.5f);
}

TEST(KeyControls, EscapeAndPPauseAndResumeButNeverLeaveTheResultScreen) {
    KeyRun r;
    r.Run("key escape");
    EXPECT_TRUE(r.PauseMenu());
    EXPECT_EQ(r.runner().forwardSpeed, 0);
    r.Run("key p");
    EXPECT_FALSE(r.runner().menuPanel->activeSelf());
    EXPECT_EQ(r.runner().forwardSpeed, SwipeController::kRunSpeed);

    // Losing the focus pauses as the pause button does; coming back leaves the run paused.
    r.world().SetApplicationPause(true);
    EXPECT_TRUE(r.PauseMenu());
    r.world().SetApplicationPause(false);
    r.Run("frames 1");
    EXPECT_TRUE(r.PauseMenu());
    r.Run("key escape");
    EXPECT_EQ(r.runner().forwardSpeed, SwipeController::kRunSpeed);

    // Straight on until a monster ends the run; the result screen stays whatever is pressed.
    ASSERT_TRUE(r.driver.StepUntil(6000, [&] { return r.ResultScreen(); }));
    for (const char* key : {"escape", "p", "left"}) {
        r.Run(std::string("key ") + key);
        EXPECT_TRUE(r.ResultScreen()) << key;
        EXPECT_EQ(r.runner().forwardSpeed, 0) << key;
    }
    r.world().SetApplicationPause(true);
    EXPECT_TRUE(r.ResultScreen());
}

TEST(KeyControls, KeySwipesAndPausesInSteadyPlayAllocateNothing) {
    KeyRun r;
    Input& in = r.world().inputSource();
    auto press = [&](Key k, int frames) {
        in.KeyDown(k);
        r.driver.Step(1);
        in.KeyUp(k);
        r.driver.Step(frames);
    };
    // Once round, so the input queue has its working size.
    press(Key::Left, 6);
    press(Key::Right, 6);
    press(Key::Escape, 2);
    press(Key::Escape, 2);

    const long before = testing::Allocations();
    press(Key::A, 6);
    press(Key::D, 6);
    press(Key::P, 2);
    press(Key::Right, 2);  // over the pause menu: dropped
    press(Key::P, 6);
    const long during = testing::Allocations() - before;
    EXPECT_EQ(during, 0);
    EXPECT_EQ(r.runner().destination, 0);
    EXPECT_EQ(r.runner().forwardSpeed, SwipeController::kRunSpeed);
}

}  // namespace
}  // namespace dl
