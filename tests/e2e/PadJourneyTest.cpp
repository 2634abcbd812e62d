// The whole game without a pointer, through the headless game: every screen a tap can use has a
// focus that the pad (or the keys) walks, presses and backs out of. One journey from the menu to
// quitting, once by each set of controls, and the shop's pages, the notice, the purchase sheet and
// the result screen's way back on their own.
#include <gtest/gtest.h>

#include <string>

#include "app/Autopilot.h"
#include "app/Json.h"
#include "content/scenes/Scenes.h"
#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "engine/GameObject.h"
#include "engine/UI.h"
#include "engine/UIFocus.h"
#include "engine/World.h"
#include "meta/MenuScroll.h"
#include "meta/SaveLoad.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/WrongLane.h"

namespace dl {
namespace {

// The script's names of what a player presses: four ways, a press, a way back and the pause.
struct Controls {
    const char* name;
    const char *up, *down, *left, *right, *press, *back, *pause;
};
const Controls kPad{"pad", "pad-up", "pad-down", "pad-left", "pad-right", "pad-a", "pad-b", "pad-start"};
const Controls kControls[] = {
    kPad,
    {"arrows", "up", "down", "left", "right", "enter", "escape", "p"},
    {"letters", "w", "s", "a", "d", "space", "escape", "p"},
};

constexpr long long kLevelFrames = 60 * 60 * 15;

struct Player : testing::GameHarness {
    const Controls& c;

    Player(const Controls& controls, uint64_t seed, int scene = content::kMenuScene)
        : GameHarness(seed), c(controls) {
        prefs.SetInt("played", 3);  // a returning player: no first-run hint
        driver.SetStartScene(scene);
        Run("frames 2");
    }

    UIFocus& focus() { return *world().FindObjectOfType<UIFocus>(); }
    std::string Focused() {
        UIButton* b = focus().focused();
        return b ? b->gameObject().name : "(none)";
    }
    bool Shown(const char* name) { return world().Find(name) != nullptr; }
    void Key(const char* key) { Run(std::string("key ") + key); }
    // Presses the key and expects the focus on `then` afterwards.
    void Walk(const char* key, const char* then) {
        Key(key);
        EXPECT_EQ(Focused(), then) << "after " << key;
    }
    void GiveCoins(int coins) {
        SaveLoad::GameData& record = *SaveLoad::Instance->gamedata;
        record.coins = int64_t{coins} * record.random;
        SaveLoad::Instance->Save();
    }
    // B closes the panel `gone`, the one under it stays, and the focus comes back to `then`.
    void BackOutOf(const char* gone, const char* under, const char* then) {
        Key(c.back);
        EXPECT_FALSE(Shown(gone));
        EXPECT_TRUE(Shown(under)) << "under " << gone;
        Run("frames 1");
        EXPECT_EQ(Focused(), then) << "after closing " << gone;
    }
    bool InScene(int index) { return world().activeSceneIndex() == index && !Shown("Loading"); }

    // The controls' key that swipes towards a lane the task marks wrong, while the lanes are open
    // and the runner stands in a right one; null otherwise.
    const char* WrongWay() const {
        const SwipeController& r = *SwipeController::Instance;
        const LanePattern* task = r.generator ? r.generator->direction() : nullptr;
        const int lane = lanes::Of(r.destination);
        if (r.locking || !task || (*task)[static_cast<size_t>(lane)] != 1) return nullptr;
        const int wrong = testing::NearestWrongLane(*task, lane);
        return wrong < 0 ? nullptr : wrong < lane ? c.left : c.right;
    }

    // Plays into the wrong lanes by the controls' own keys until the run is lost and its result
    // screen offers the continue.
    void LoseTheRun() {
        long long frames = 0;
        while (Autopilot::Look() == Autopilot::Outcome::Playing && frames++ < kLevelFrames) {
            if (const char* key = WrongWay())
                Key(key);
            else
                driver.Step(1);
        }
        ASSERT_EQ(Autopilot::Look(), Autopilot::Outcome::Lost);
        ASSERT_TRUE(StepUntil(
            200, [&] { return Shown("Continue"); }, "the continue offer"));
        Run("frames 1");
    }
};

TEST(PadJourney, MenuShopPackRunPauseLossAdvertRestartMenuQuit) {
    for (const Controls& c : kControls) {
        SCOPED_TRACE(c.name);
        Player p(c, 41);
        p.GiveCoins(20);  // one bronze pack

        // The first key only shows where the focus is.
        p.Walk(c.down, "Start");
        p.Walk(c.down, "Shop");
        p.Key(c.press);
        ASSERT_TRUE(p.Shown("ShopScreen"));
        p.Run("frames 1");
        EXPECT_TRUE(p.focus().shown());
        EXPECT_EQ(p.Focused(), "PackBronze");  // the shop opens on its packs page
        p.Walk(c.right, "PackSilver");
        p.Walk(c.left, "PackBronze");
        p.Key(c.press);
        ASSERT_TRUE(p.Shown("PackScreen"));
        // Nothing to press until the card is shown; then its one button has the focus.
        ASSERT_TRUE(p.StepUntil(
            200, [&] { return p.Focused() == "PackClose"; }, "the pack's button"));
        EXPECT_TRUE(p.focus().shown());
        EXPECT_EQ(SaveLoad::Instance->gamedata->Balance(), 0);
        p.Key(c.back);  // collects, as the button does
        ASSERT_TRUE(p.StepUntil(
            200, [&] { return !p.Shown("PackScreen"); }, "the pack screen to go"));
        p.Run("frames 1");
        EXPECT_EQ(p.Focused(), "PackBronze");  // back where the player left the page
        p.BackOutOf("ShopScreen", "Start", "Shop");

        p.Walk(c.up, "Start");
        p.Key(c.press);
        ASSERT_TRUE(p.StepUntil(
            300, [&] { return p.InScene(content::kRunScene); }, "the run"));
        p.Run("frames 30");

        p.Key(c.pause);
        const SwipeController* runner = SwipeController::Instance.get();
        ASSERT_NE(runner, nullptr);
        EXPECT_EQ(runner->forwardSpeed, 0);
        EXPECT_EQ(p.Focused(), "Back");
        p.Key(c.press);
        p.Run("frames 1");
        EXPECT_EQ(runner->forwardSpeed, SwipeController::kRunSpeed);

        p.LoseTheRun();
        EXPECT_EQ(p.Focused(), "Continue");
        const int played = p.prefs.GetInt("played");
        p.Key(c.press);
        ASSERT_TRUE(p.StepUntil(
            60, [&] { return p.game.ads().state().showing.adType == AdType::RewardedVideo; }, "the video"));
        ASSERT_TRUE(p.StepUntil(
            600, [&] { return runner->forwardSpeed > 0; }, "the continue"));
        EXPECT_EQ(runner->health, 100);
        p.Run("frames 30");

        // Restart from the pause menu. This is the player's fourth run, an even one: an advert
        // comes first, and the way back closes it once it may be closed.
        p.Key(c.pause);
        p.Walk(c.down, "Restart");
        p.Key(c.press);
        p.Run("frames 2");
        ASSERT_EQ(p.game.ads().state().showing.adType, AdType::Interstitial);
        ASSERT_TRUE(p.StepUntil(
            400, [&] { return p.Shown("AdClose"); }, "the advert's close button"));
        EXPECT_EQ(p.prefs.GetInt("played"), played);
        p.Key(c.back);
        ASSERT_TRUE(p.StepUntil(
            300, [&] { return p.prefs.GetInt("played") == played + 1; }, "the restart"));
        ASSERT_TRUE(p.StepUntil(
            300, [&] { return SwipeController::Instance.get() != nullptr; }, "the new run"));
        p.Run("frames 30");

        p.Key(c.pause);
        p.Walk(c.down, "Restart");
        p.Walk(c.down, "Menu");
        p.Key(c.press);
        ASSERT_TRUE(p.StepUntil(
            300, [&] { return p.InScene(content::kMenuScene); }, "the menu"));
        p.Walk(c.up, "Start");
        p.Walk(c.up, "Quit");  // past the first, round to the last
        EXPECT_FALSE(p.world().application().quitRequested);
        p.Key(c.press);
        EXPECT_TRUE(p.world().application().quitRequested);
    }
}

// The shop's other pages by the pad: a tab gives the focus to its page, the carousel's arrows turn
// it, a bundle's purchase sheet backs out by Cancel, and a pack too dear brings up the notice.
TEST(PadJourney, TheShopsPagesTheSheetAndTheNotice) {
    Player p(kPad, 42);
    p.Run("key pad-down\nkey pad-down\nkey pad-a\nframes 1");
    ASSERT_EQ(p.Focused(), "PackBronze");
    p.Walk("pad-up", "MonstersTab");
    p.Run("key pad-a\nframes 1");
    ASSERT_TRUE(p.Shown("MonstersPage"));
    EXPECT_EQ(p.Focused(), "CardNext");  // the first card has no previous one
    MenuScroll& scroll = *p.world().FindObjectOfType<MenuScroll>();
    ASSERT_EQ(scroll.index, 0);
    p.Key("pad-a");
    p.Run("frames 30");
    EXPECT_EQ(scroll.index, 1);
    p.Walk("pad-left", "CardPrevious");
    p.Key("pad-a");
    p.Run("frames 30");
    EXPECT_EQ(scroll.index, 0);
    EXPECT_EQ(p.Focused(), "CardNext");  // its button went away with the first card

    p.Walk("pad-up", "CoinsTab");
    p.Key("pad-a");
    ASSERT_TRUE(p.Shown("CoinsPage"));
    EXPECT_EQ(p.Focused(), "Buy50");
    p.Key("pad-a");
    p.Run("frames 2");
    ASSERT_TRUE(p.Shown("PurchaseSheet"));
    EXPECT_EQ(p.Focused(), "StoreConfirm");
    p.Walk("pad-down", "StoreCancel");
    p.Walk("pad-up", "StoreConfirm");
    p.Key("pad-b");  // cancels, whatever has the focus
    p.Run("frames 2");
    EXPECT_FALSE(p.Shown("PurchaseSheet"));
    EXPECT_EQ(p.Focused(), "Buy50");
    EXPECT_EQ(SaveLoad::Instance->gamedata->Balance(), 0);

    // The packs page again, where it was left; no coins, so a pack brings up the notice.
    p.Walk("pad-up", "PacksTab");
    p.Key("pad-a");
    ASSERT_TRUE(p.Shown("PacksPage"));
    EXPECT_EQ(p.Focused(), "PackBronze");
    p.Key("pad-a");
    ASSERT_TRUE(p.Shown("NotEnoughCoins"));
    p.Run("frames 1");
    EXPECT_EQ(p.Focused(), "NoticeOk");
    p.Walk("pad-left", "NoticeGetCoins");
    p.BackOutOf("NotEnoughCoins", "PacksPage", "PackBronze");
    p.BackOutOf("ShopScreen", "Start", "Shop");
}

// The result screen keeps its continue offer from a stray B: the first only takes the focus to Menu,
// the second goes there; its shop closes back to it. The settings page over the pause menu closes
// by B and leaves the run paused.
TEST(PadJourney, BackOnTheResultScreenAndOnTheRunsSettings) {
    Player p(kPad, 43, content::kRunScene);
    p.Run("frames 30\nkey pad-start");
    const SwipeController& runner = *SwipeController::Instance;
    p.Walk("pad-up", "Settings");
    p.Key("pad-a");
    ASSERT_TRUE(p.Shown("SettingsPage"));
    p.BackOutOf("SettingsPage", "Back", "Settings");
    EXPECT_EQ(runner.forwardSpeed, 0);
    p.Key("pad-b");
    EXPECT_EQ(runner.forwardSpeed, SwipeController::kRunSpeed);

    p.LoseTheRun();
    EXPECT_EQ(p.Focused(), "Continue");
    // The result screen's shop, over it; B closes it back to the result screen.
    p.Walk("pad-down", "Shop");
    p.Key("pad-a");
    ASSERT_TRUE(p.Shown("ShopScreen"));
    p.Run("frames 1");
    EXPECT_EQ(p.Focused(), "PackBronze");
    p.BackOutOf("ShopScreen", "Continue", "Shop");
    p.Key("pad-b");
    EXPECT_EQ(p.Focused(), "Menu");
    EXPECT_TRUE(p.Shown("Continue"));
    p.Key("pad-b");
    ASSERT_TRUE(p.StepUntil(
        300, [&] { return p.InScene(content::kMenuScene); }, "the menu"));
}

// The end screen's one way on is its Menu button, which B presses as A does.
TEST(PadJourney, BOnTheEndScreenGoesToTheMenu) {
    Player p(kPad, 44, content::kRunScene);
    p.driver.SetAutoplay(true);
    ASSERT_EQ(p.driver.PlayOut(kLevelFrames), Autopilot::Outcome::Ended);
    p.driver.SetAutoplay(false);
    ASSERT_TRUE(p.StepUntil(
        600, [&] { return p.Shown("EndingMenu"); }, "the end screen's button"));
    p.Key("pad-down");
    EXPECT_EQ(p.Focused(), "EndingMenu");
    p.Key("pad-b");
    ASSERT_TRUE(p.StepUntil(
        300, [&] { return p.InScene(content::kMenuScene); }, "the menu"));
}

}  // namespace
}  // namespace dl
