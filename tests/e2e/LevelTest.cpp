// Whole runs, headless, from the menu: the autopilot plays a level to its end screen, a player who
// always takes a wrong lane loses, a restart counts the run, and a seed replays a run exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/WrongLane.h"

namespace dl {
namespace {

using Playthrough = testing::GameHarness;

constexpr long long kLevelFrames = 60 * 60 * 15;  // a level takes about 13 minutes

int LaneOf(const SwipeController& r) {
    return lanes::Of(r.destination);
}

TEST(Level, FromTheMenuTheAutopilotReachesTheEndScreen) {
    Playthrough s(11);  // a fresh install: the first run, with its hint
    s.driver.SetAutoplay(true);
    auto hintShown = [] {
        const SwipeController* r = SwipeController::Instance.get();
        return r && r->tutorial->activeSelf();
    };
    ASSERT_TRUE(s.StepUntil(600, hintShown, "the first run's hint"));
    // The autopilot took a right lane as soon as the first task showed: the hint lets it run on.
    EXPECT_EQ(SwipeController::Instance->forwardSpeed, Runner::kRunSpeed);
    EXPECT_EQ(s.driver.PlayOut(kLevelFrames), Autopilot::Outcome::Ended);

    const SwipeController& runner = *SwipeController::Instance;
    EXPECT_TRUE(runner.end);
    EXPECT_GT(runner.camPos.z, 4040);
    EXPECT_TRUE(runner.ending->activeSelf());
    EXPECT_GT(runner.health, 0);
    EXPECT_EQ(s.prefs.GetInt("played"), 1);
    std::string dump = s.driver.Dump();
    EXPECT_NE(dump.find("\"Ending\""), std::string::npos);
    EXPECT_NE(dump.find("\"end\":true"), std::string::npos);
}

// Every task, from the frame it is shown to the frame the lanes lock, gives at least 3 s at the run
// speed to read and swipe; the monsters each door lets out are all behind the runner by the time the
// next task is shown; and on the first run the tutorial's hint shows only while the lanes are open.
TEST(Level, EveryTaskIsOpenForThreeSecondsAndEachDoorsMonstersAreMetBeforeTheNextGate) {
    Playthrough s(11);  // the first run
    s.driver.SetAutoplay(true);
    ASSERT_TRUE(s.StepUntil(
        600, [] { return SwipeController::Instance.get() != nullptr; }, "the run"));
    s.driver.Step(1);  // the pools fill as the scene starts
    std::vector<GameObject*> monsters;
    for (const auto& o : s.world().objects())
        if (!o->transform().parent() && (o->CompareTag("Ghost") || o->CompareTag("FadeEnemy")))
            monsters.push_back(o.get());
    ASSERT_FALSE(monsters.empty());

    bool wasLocked = true, hintSeen = false, hintWhileLocked = false;
    float openedAt = 0;
    int windows = 0;
    float shortest = 1e9f;
    while (Autopilot::Look() == Autopilot::Outcome::Playing && s.driver.frames() < kLevelFrames) {
        s.driver.Step(1);
        const SwipeController& r = *SwipeController::Instance;
        if (r.end) break;
        const float z = r.camPos.z;
        if (r.tutorial->activeSelf()) {
            hintSeen = true;
            hintWhileLocked = hintWhileLocked || r.locking;
        }
        if (wasLocked && !r.locking) {
            openedAt = z;
            for (GameObject* m : monsters) {
                if (!m->activeInHierarchy()) continue;
                EXPECT_LT(m->transform().position().z, z)
                    << m->name << " of the last door is still ahead at the gate at z = " << z;
            }
        }
        if (!wasLocked && r.locking) {
            ++windows;
            shortest = std::min(shortest, (z - openedAt) / Runner::kRunSpeed);
        }
        wasLocked = r.locking;
    }
    EXPECT_GT(windows, 90);
    EXPECT_GE(shortest, 3.0f) << "the shortest window, in seconds at the run speed";
    EXPECT_TRUE(hintSeen);
    EXPECT_FALSE(hintWhileLocked);
}

TEST(Level, AlwaysTakingAWrongLaneLosesAndARestartCountsTheRun) {
    Playthrough s(23);
    s.Run("pref played 1\nclick Start");  // not the first run: no tutorial, no grace
    auto running = [] { return SwipeController::Instance.get() != nullptr; };
    ASSERT_TRUE(s.StepUntil(300, running, "the run scene"));

    // Whenever the lanes are open, swipe towards the nearest wrong lane of the task.
    long long frames = 0;
    while (Autopilot::Look() == Autopilot::Outcome::Playing && frames++ < kLevelFrames) {
        const SwipeController& r = *SwipeController::Instance;
        const LanePattern* task = r.generator ? r.generator->direction() : nullptr;
        int lane = LaneOf(r);
        if (!r.locking && task && (*task)[static_cast<size_t>(lane)] == 1) {
            const int wrong = testing::NearestWrongLane(*task, lane);
            ASSERT_GE(wrong, 0) << "a task with no wrong lane";
            s.Run(wrong < lane ? "swipe left" : "swipe right");
        } else {
            s.driver.Step(1);
        }
    }
    ASSERT_EQ(Autopilot::Look(), Autopilot::Outcome::Lost);
    Ref<SwipeController> lostRef = SwipeController::Instance;
    const SwipeController& lost = *lostRef;
    EXPECT_LE(lost.health, 0);
    EXPECT_LT(lost.camPos.z, 1000);  // two bites of 50 come early
    EXPECT_EQ(lost.forwardSpeed, 0);
    EXPECT_TRUE(lost.shop->activeSelf());
    EXPECT_FALSE(lost.pause->activeSelf());
    EXPECT_EQ(s.prefs.GetInt("played"), 2);

    // A run started with an even count ends in the interstitial it cached; its close restarts.
    s.Run("click Restart\nframes 2");
    EXPECT_EQ(s.prefs.GetInt("played"), 2);
    ASSERT_TRUE(s.StepUntil(
        600, [&] { return s.world().Find("AdClose") != nullptr; }, "the advert's close button"));
    s.Run("click AdClose\nframes 2");
    EXPECT_EQ(s.prefs.GetInt("played"), 3);
    EXPECT_FALSE(lostRef);  // gone with its scene
    const SwipeController& again = *SwipeController::Instance;
    EXPECT_EQ(s.world().activeSceneIndex(), 1);
    EXPECT_EQ(again.health, 100);
    EXPECT_LT(again.camPos.z, 0);  // back at the start of the corridor
    EXPECT_GT(again.forwardSpeed, 0);
}

TEST(Level, ASeededAutoplayedRunEndsInTheSameStateEveryTime) {
    auto play = [](uint64_t seed) {
        Playthrough s(seed);
        s.driver.SetAutoplay(true);
        s.driver.PlayOut(kLevelFrames);
        return s.driver.Dump();
    };
    std::string first = play(77);
    EXPECT_EQ(play(77), first);
    EXPECT_NE(play(78), first);  // the seed is what decides
}

}  // namespace
}  // namespace dl
