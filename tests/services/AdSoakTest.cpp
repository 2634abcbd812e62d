// The whole game, headless, with the built-in ad network free-running on its own thread: many runs
// lost, continued after a rewarded video, restarted (an interstitial now and then) and the game
// itself closed and started again on the same record. The lock-step mode the game ships with makes
// every delivery wait for its frame and so hides races; here nothing waits, and the asan and tsan
// runs of this test must stay clean.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/Autopilot.h"
#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "platform/local/LocalAdService.h"
#include "run/SwipeController.h"
#include "tests/support/LogCheck.h"
#include "tests/support/WrongLane.h"

namespace dl::testing {
namespace {

constexpr long long kRunFrames = 60 * 60 * 15;  // a level takes about 13 minutes
constexpr int kGames = 12, kRoundsPerGame = 5;

// One start of the game on the soak's record, its network free-running and quick.
struct FreeRunningGame {
    Game game;
    HeadlessDriver driver{game};
    LogCheck log{game.world().log()};

    FreeRunningGame(IPreferences& prefs, uint64_t seed) : game(prefs) {
        game.world().random().Seed(seed);
        game.ads().SetFreeRunning(true);
        AdNetworkSettings quick;
        quick.loadDelay = 0.2;
        quick.rewardedSeconds = 0.5;
        quick.interstitialSeconds = 0.5;
        game.ads().Configure(quick);
    }
    void Run(const std::string& script) {
        std::ostringstream out;
        try {
            driver.RunScriptText(script, out);
        } catch (const ScriptError& e) {
            FAIL() << "'" << script << "' at frame " << driver.frames() << ": " << e.what();
        }
    }
    bool Shown(const char* name) { return game.world().Find(name) != nullptr; }
    // Frames until done holds; yields now and then so the network's thread gets its turn on a
    // loaded machine.
    bool StepUntil(long long frames, const std::function<bool()>& done) {
        for (long long f = 0; f < frames; ++f) {
            if (done()) return true;
            if (!driver.Step(1)) return false;
            if (f % 8 == 0) std::this_thread::yield();
        }
        return done();
    }
    // For what the network owes: free-running, it answers in its thread's own time, which a busy
    // machine can hold up for longer than a few thousand headless frames take. Past the frames a
    // player would wait, each frame waits a little for the thread, up to a few seconds in all.
    bool Owed(long long frames, const std::function<bool()>& done) {
        if (StepUntil(frames, done)) return true;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (done()) return true;
            if (!driver.Step(1)) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

bool Playing() {
    return SwipeController::Instance.get() != nullptr && Autopilot::Look() == Autopilot::Outcome::Playing;
}

// Swipes into a wrong lane whenever the lanes are open, until the run is lost and its result
// screen is up.
void LoseTheRun(FreeRunningGame& g) {
    for (long long f = 0; Autopilot::Look() == Autopilot::Outcome::Playing && f < kRunFrames; ++f) {
        const SwipeController& r = *SwipeController::Instance;
        const LanePattern* task = r.generator ? r.generator->direction() : nullptr;
        const int lane = lanes::Of(r.destination);
        if (!r.locking && task && (*task)[static_cast<size_t>(lane)] == 1) {
            const int wrong = NearestWrongLane(*task, lane);
            ASSERT_GE(wrong, 0);
            g.Run(wrong < lane ? "swipe left" : "swipe right");
        } else {
            g.driver.Step(1);
        }
    }
    ASSERT_EQ(Autopilot::Look(), Autopilot::Outcome::Lost);
    ASSERT_TRUE(g.StepUntil(400, [&] { return g.Shown("Restart"); })) << "no result screen";
}

TEST(AdSoak, FreeRunningNetworkThroughLossesContinuesAndRestarts) {
    MemoryPreferences prefs;
    int continues = 0, restarts = 0, interstitials = 0;
    for (int start = 0; start < kGames; ++start) {
        SCOPED_TRACE("game start " + std::to_string(start));
        auto g = std::make_unique<FreeRunningGame>(prefs, 40 + start);
        g->Run("pref played 3\nframes 10\nclick Start");
        ASSERT_TRUE(g->StepUntil(600, Playing)) << "the first run never started";
        for (int round = 0; round < kRoundsPerGame; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            ASSERT_NO_FATAL_FAILURE(LoseTheRun(*g));
            // The offer comes when a video has loaded in time; free-running, that is up to the
            // network's thread.
            g->StepUntil(60, [&] { return g->Shown("Continue"); });
            if (g->Shown("Continue")) {
                g->Run("click Continue");
                ASSERT_TRUE(g->Owed(900, [] { return SwipeController::Instance->forwardSpeed > 0; }))
                    << "the video's reward never continued the run";
                EXPECT_EQ(SwipeController::Instance->health, 100);
                ++continues;
                ASSERT_NO_FATAL_FAILURE(LoseTheRun(*g));
            }
            g->Run("click Restart\nframes 2");
            ++restarts;
            if (g->game.ads().state().showing.adType == AdType::Interstitial) {
                ++interstitials;
                ASSERT_TRUE(g->Owed(600, [&] { return g->Shown("AdClose"); })) << "no close button";
                g->Run("click AdClose\nframes 2");
            }
            ASSERT_TRUE(g->Owed(600, [&] { return !g->Shown("Restart") && Playing(); }))
                << "the restart never reached a run";
        }
        // The game closes while the network is telling: in the frame a video's end fell due, its
        // notes on their way to the glue as the world goes.
        ASSERT_NO_FATAL_FAILURE(LoseTheRun(*g));
        g->StepUntil(60, [&] { return g->Shown("Continue"); });
        if (g->Shown("Continue")) {
            g->Run("click Continue");
            g->StepUntil(900, [&] {
                const AdShowing shown = g->game.ads().state().showing;
                return shown.adType == 0 || shown.secondsLeft <= 0;
            });
        }
        g.reset();
    }
    EXPECT_GT(continues, 0);
    EXPECT_EQ(restarts, kGames * kRoundsPerGame);
    EXPECT_GT(interstitials, 0);
}

}  // namespace
}  // namespace dl::testing
