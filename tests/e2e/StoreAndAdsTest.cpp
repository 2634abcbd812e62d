// The store and the ads, headless through the whole game: a lost run continued after a rewarded
// video plays on to the end; with no video there is no offer; every second restart shows an
// interstitial; a bundle bought on the coins page reaches the balance.
#include <gtest/gtest.h>

#include <string>

#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "engine/UI.h"
#include "engine/World.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/WrongLane.h"

namespace dl {
namespace {

using Playthrough = testing::GameHarness;

constexpr long long kLevelFrames = 60 * 60 * 15;  // a level takes about 13 minutes

bool Shown(Playthrough& s, const char* name) {
    return s.world().Find(name) != nullptr;
}

// Swipes towards a wrong lane whenever the lanes are open, until the run is lost and its result
// screen is up.
void LoseTheRun(Playthrough& s) {
    s.driver.SetAutoplay(false);
    for (long long f = 0; Autopilot::Look() == Autopilot::Outcome::Playing && f < kLevelFrames; ++f) {
        const SwipeController& r = *SwipeController::Instance;
        const LanePattern* task = r.generator ? r.generator->direction() : nullptr;
        const int lane = lanes::Of(r.destination);
        if (!r.locking && task && (*task)[static_cast<size_t>(lane)] == 1) {
            const int wrong = testing::NearestWrongLane(*task, lane);
            ASSERT_GE(wrong, 0);
            s.Run(wrong < lane ? "swipe left" : "swipe right");
        } else {
            s.driver.Step(1);
        }
    }
    ASSERT_EQ(Autopilot::Look(), Autopilot::Outcome::Lost);
    ASSERT_TRUE(s.StepUntil(
        200, [&] { return Shown(s, "Restart"); }, "the result screen"));
}

void StartARun(Playthrough& s, int playedBefore) {
    s.Run("pref played " + std::to_string(playedBefore) + "\nclick Start");
    ASSERT_TRUE(s.StepUntil(
        300, [] { return SwipeController::Instance.get() != nullptr; }, "the run scene"));
}

TEST(StoreAndAds, ARewardedVideoContinuesALostRunThatThenReachesTheEnd) {
    Playthrough s(31);
    StartARun(s, 3);
    LoseTheRun(s);
    ASSERT_TRUE(Shown(s, "Continue"));
    const float stoppedAt = SwipeController::Instance->camPos.z;
    s.Run("click Continue\nframes 60");
    EXPECT_NE(s.driver.Dump().find(R"("showing":{"type":"RewardedVideo")"), std::string::npos);
    ASSERT_TRUE(s.StepUntil(
        400, [] { return SwipeController::Instance->forwardSpeed > 0; }, "the continue"));
    const SwipeController& r = *SwipeController::Instance;
    EXPECT_EQ(r.health, 100);
    EXPECT_NEAR(r.camPos.z, stoppedAt, 0.2f);
    s.driver.SetAutoplay(true);
    EXPECT_EQ(s.driver.PlayOut(kLevelFrames), Autopilot::Outcome::Ended);
    EXPECT_TRUE(SwipeController::Instance->end);
}

TEST(StoreAndAds, NoVideoNoOfferAndOneInterstitialInTwoRestarts) {
    Playthrough s(32);
    StartARun(s, 3);  // this run counts 4: even, so it cached an interstitial
    LoseTheRun(s);
    s.Run("click Continue");
    ASSERT_TRUE(s.StepUntil(
        400, [] { return SwipeController::Instance->forwardSpeed > 0; }, "the continue"));

    // The next video never loads: the next loss offers no continue.
    s.Run("ads never");
    LoseTheRun(s);
    s.Run("frames 60");
    EXPECT_FALSE(Shown(s, "Continue"));
    s.Run("ads on");

    int interstitials = 0;
    auto restart = [&] {
        s.Run("click Restart\nframes 2");
        if (s.game.ads().state().showing.adType == AdType::Interstitial) {
            ++interstitials;
            ASSERT_TRUE(s.StepUntil(
                300, [&] { return Shown(s, "AdClose"); }, "the close button"));
            s.Run("click AdClose\nframes 2");
        }
    };
    restart();
    EXPECT_EQ(s.prefs.GetInt("played"), 5);
    LoseTheRun(s);
    restart();
    EXPECT_EQ(s.prefs.GetInt("played"), 6);
    EXPECT_EQ(interstitials, 1);
}

TEST(StoreAndAds, ABundleBoughtOnTheCoinsPageReachesTheBalance) {
    Playthrough s(33);
    s.Run("frames 10\nclick Shop\nclick CoinsTab\nclick Buy500");
    EXPECT_NE(s.driver.Dump().find(R"("sheet":"500c")"), std::string::npos);
    s.Run("click StoreConfirm\nframes 5");
    EXPECT_EQ(s.world().Find("Balance")->GetComponent<UIText>()->text, "500");
    EXPECT_NE(s.driver.Dump().find(R"("pending":[])"), std::string::npos);
}

}  // namespace
}  // namespace dl
