// The run's keys and the text size on the settings page, through the whole headless game: a key
// placed on the page is the one the next run answers, kept with the settings; the keys the menus
// need are refused; the text size scales every text of the scene and of the next one.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PrefKeys.h"
#include "engine/UI.h"
#include "engine/UIFocus.h"
#include "engine/World.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"

namespace dl {
namespace {

// Places on the keyboard (USB HID usages), as a window reports them.
constexpr int kA = 4, kD = 7, kJ = 13, kL = 15, kP = 19, kTab = 43;
constexpr int kEnter = 40, kEscape = 41, kSpace = 44, kF11 = 68, kRight = 79, kLeft = 80;

struct Settings : testing::GameHarness {
    Settings() : GameHarness(51) {
        prefs.SetInt("played", 3);
        Run("frames 2\nclick Settings\nframes 1");
    }
    std::string Label(const char* button) {
        GameObject* b = world().Find(button);
        return b ? b->transform().children().front()->gameObject().GetComponent<UIText>()->text : "(hidden)";
    }
    void Place(int scancode) {
        world().inputSource().ScancodeDown(scancode);
        driver.Step(1);
        world().inputSource().ScancodeUp(scancode);
        driver.Step(1);
    }
    void StartARun() {
        Run("click SettingsClose\nclick Start");
        ASSERT_TRUE(StepUntil(
            300, [&] { return world().activeSceneIndex() == content::kRunScene && !world().Find("Loading"); },
            "the run"));
        // Past the first gate, where the lanes are open.
        Run("frames 30");
        ASSERT_FALSE(SwipeController::Instance->locking);
    }
    static float Lane() { return SwipeController::Instance->destination; }
};

TEST(PlayerSettings, AKeyPlacedOnThePageSwipesInTheNextRunAndTheOldOneNoLonger) {
    Settings s;
    EXPECT_EQ(s.Label("KeyLeft"), "left A");
    EXPECT_EQ(s.Label("KeyRight"), "right D");
    EXPECT_EQ(s.Label("KeyPause"), "pause P");
    // By the keys alone: up from Back to the middle of the row, left, and Enter to listen.
    s.Run("key up\nkey up\nkey left");
    ASSERT_EQ(s.world().FindObjectOfType<UIFocus>()->focused()->gameObject().name, "KeyLeft");
    s.Run("key enter\nframes 1");
    EXPECT_EQ(s.Label("KeyLeft"), "press a key");
    s.Place(kJ);
    EXPECT_EQ(s.Label("KeyLeft"), "left J");
    s.Run("click KeyPause\nframes 1");
    s.Place(kTab);
    EXPECT_EQ(s.Label("KeyPause"), "pause Tab");
    EXPECT_EQ(s.prefs.GetInt(keys::kKeyLeft), kJ);
    EXPECT_EQ(s.prefs.GetInt(keys::kKeyPause), kTab);

    s.StartARun();
    s.Place(kJ);
    EXPECT_EQ(Settings::Lane(), -2.5f);
    s.Place(kA);  // no longer the left key
    EXPECT_EQ(Settings::Lane(), -2.5f);
    s.Run("key a");
    EXPECT_EQ(Settings::Lane(), -2.5f);
    s.Place(kRight);  // the arrows stay
    EXPECT_EQ(Settings::Lane(), 0);
    s.Place(kD);
    EXPECT_EQ(Settings::Lane(), 2.5f);
    s.Place(kP);
    EXPECT_FALSE(SwipeController::Instance->menuPanel->activeSelf());
    s.Place(kTab);
    EXPECT_TRUE(SwipeController::Instance->menuPanel->activeSelf());
    EXPECT_TRUE(s.world().FindObjectOfType<UIFocus>()->shown());  // on Resume, as after P
    s.Place(kTab);
    EXPECT_FALSE(SwipeController::Instance->menuPanel->activeSelf());
}

TEST(PlayerSettings, TheMenusKeysAreRefusedAndATakenKeyChangesPlaces) {
    Settings s;
    // Each leaves the old key and ends the wait.
    for (int refused : {kEnter, kSpace, kLeft, kRight, kF11}) {
        SCOPED_TRACE(refused);
        s.Run("click KeyLeft\nframes 1");
        ASSERT_EQ(s.Label("KeyLeft"), "press a key");
        s.Place(refused);
        EXPECT_EQ(s.Label("KeyLeft"), "left A");
    }
    EXPECT_EQ(s.prefs.GetInt(keys::kKeyLeft, -1), -1);
    // A pad's button is no key: the wait goes on.
    s.Run("click KeyLeft\nframes 1");
    s.world().inputSource().KeyDown(Key::PadUp);
    s.driver.Step(1);
    s.world().inputSource().KeyUp(Key::PadUp);
    s.driver.Step(1);
    EXPECT_EQ(s.Label("KeyLeft"), "press a key");
    // Escape leaves the old key, and closes the page as it always does.
    s.Place(kEscape);
    s.Run("frames 2");
    EXPECT_EQ(s.Label("KeyLeft"), "(hidden)");
    s.Run("click Settings\nframes 1");
    EXPECT_EQ(s.Label("KeyLeft"), "left A");

    // Right's key for left: right takes left's old one.
    s.Run("click KeyLeft\nframes 1");
    s.Place(kD);
    EXPECT_EQ(s.Label("KeyLeft"), "left D");
    EXPECT_EQ(s.Label("KeyRight"), "right A");
    s.Run("click KeyRight\nframes 1");
    s.Place(kL);
    EXPECT_EQ(s.Label("KeyRight"), "right L");
    s.StartARun();
    s.Place(kD);
    EXPECT_EQ(Settings::Lane(), -2.5f);
    s.Place(kL);
    EXPECT_EQ(Settings::Lane(), 0);
}

TEST(PlayerSettings, TheTextSizeScalesEveryTextOfTheSceneAndOfTheNext) {
    Settings s;
    UIText& title = *s.world().Find("Title")->GetComponent<UIText>();
    UIText& label = *s.world().Find("TextSizeLabel")->GetComponent<UIText>();
    ASSERT_EQ(title.fontSize, 140);
    EXPECT_EQ(label.text, "Text normal");
    const float labelSize = label.fontSize;
    const struct {
        const char* shown;
        float scale;
    } steps[] = {{"Text large", 1.3f}, {"Text small", 0.85f}, {"Text normal", 1}};
    for (const auto& step : steps) {
        s.Run("click TextSize\nframes 1");
        EXPECT_EQ(label.text, step.shown);
        EXPECT_FLOAT_EQ(title.fontSize, 140 * step.scale) << step.shown;
        EXPECT_FLOAT_EQ(label.fontSize, labelSize * step.scale) << step.shown;
    }
    EXPECT_EQ(s.prefs.GetInt(keys::kTextSize), 1);

    // Kept: the run's HUD comes up large, hidden panels too.
    s.Run("click TextSize\nframes 1");
    s.StartARun();
    EXPECT_FLOAT_EQ(s.world().Find("Score")->GetComponent<UIText>()->fontSize, 110 * 1.3f);
    s.Run("key escape\nclick Settings\nframes 1");
    EXPECT_EQ(s.world().Find("TextSizeLabel")->GetComponent<UIText>()->text, "Text large");
}

}  // namespace
}  // namespace dl
