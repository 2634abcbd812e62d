// The pad in a run, through headless scripts as through a window: its directions and its stick
// swipe, Start and B pause and resume, and on the in-run menus it moves the focus and presses.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "engine/GameObject.h"
#include "engine/UIFocus.h"
#include "engine/World.h"
#include "run/KeyControls.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"

namespace dl {
namespace {

// A returning player's run, past the first gate.
struct PadRun : testing::GameHarness {
    PadRun() : GameHarness(11) {
        driver.SetStartScene(content::kRunScene);
        Run("pref played 5\nframes 30");
    }
    static SwipeController& runner() { return *SwipeController::Instance; }
    UIFocus& focus() { return *runner().GetComponent<KeyControls>()->focus(); }
    std::string Focused() {
        UIButton* b = focus().focused();
        return b ? b->gameObject().name : "(none)";
    }
    bool PauseMenu() { return runner().menuPanel->activeSelf() && runner().back->activeSelf(); }
};

TEST(PadControls, DirectionsAndTheStickSwipeOneLane) {
    PadRun r;
    ASSERT_FALSE(r.runner().locking);
    r.Run("key pad-left");
    EXPECT_EQ(r.runner().destination, -2.5f);
    r.Run("key pad-right");
    EXPECT_EQ(r.runner().destination, 0);
    // A push held for a while is one swipe; a tremble under the threshold is none.
    Input& in = r.world().inputSource();
    in.PadStick(0.95f, 0.1f);
    r.driver.Step(12);
    in.PadStick(0.4f, 0);
    r.driver.Step(12);
    EXPECT_EQ(r.runner().destination, 2.5f);
    in.PadStick(0.2f, 0);
    r.driver.Step(2);
    in.PadStick(0.45f, 0);
    r.driver.Step(12);
    EXPECT_EQ(r.runner().destination, 2.5f);
    EXPECT_FALSE(in.GetMouseButton());
}

TEST(PadControls, StartAndBPauseAndTheFocusWalksThePauseMenu) {
    PadRun r;
    r.Run("key pad-start\nframes 1");
    ASSERT_TRUE(r.PauseMenu());
    EXPECT_TRUE(r.focus().shown());
    EXPECT_EQ(r.Focused(), "Back");
    r.Run("key pad-down");
    EXPECT_EQ(r.Focused(), "Restart");
    r.Run("key pad-up\nkey pad-a\nframes 1");
    EXPECT_FALSE(r.runner().menuPanel->activeSelf());
    EXPECT_EQ(r.runner().forwardSpeed, SwipeController::kRunSpeed);
    EXPECT_FALSE(r.focus().shown());

    r.Run("key pad-b");
    EXPECT_TRUE(r.PauseMenu());
    r.Run("key pad-b");
    EXPECT_FALSE(r.runner().menuPanel->activeSelf());

    // The pause menu's Menu button, by the pad, leads back to the menu scene.
    r.Run("key pad-start\nkey pad-down\nkey pad-down");
    EXPECT_EQ(r.Focused(), "Menu");
    r.Run("key pad-a");
    ASSERT_TRUE(r.StepUntil(
        200, [&] { return r.world().activeSceneIndex() == content::kMenuScene; }, "the menu scene"));
}

}  // namespace
}  // namespace dl
