/*
 * Checks when routines started by a component run, wait, resume and end. The tests step the world
 * by hand at a fixed 60 frames per second, so a wait can be checked to the exact frame. A routine
 * runs inside StartCoroutine up to its first co_await, and later Steps continue it as long as its
 * owner stays active and alive.
 */
#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/World.h"

namespace dl {
namespace {

struct Waiter : Component {
    // Frame numbers at which Run reached each point. They stay at -1 until then, which is how a
    // stopped routine is told from one that resumed.
    long long startedIn = -1, resumedIn = -1, secondFrame = -1;
    bool finished = false;
    void Start() override { StartCoroutine(Run()); }
    Routine Run() {
        startedIn = world().time().frameCount;
        co_await WaitForSeconds{2};
        resumedIn = world().time().frameCount;
        co_await NextFrame{};
        secondFrame = world().time().frameCount;
        finished = true;
    }
};

struct RoutineTest : ::testing::Test {
    // Declared before world, because members are built in order and world takes it in its
    // constructor.
    MemoryPreferences prefs;
    World world{prefs};
};

TEST_F(RoutineTest, WaitOfTwoSecondsResumesAfterExactlyTwoSecondsOfFrames) {
    auto* w = world.CreateObject("w").AddComponent<Waiter>();
    for (int i = 0; i < 200; ++i) world.Step();
    // Start runs within the first Step, when frameCount is already 1, and the wait counts from
    // there.
    ASSERT_EQ(w->startedIn, 1);
    EXPECT_EQ(w->resumedIn, 1 + 120);  // 60 frames per second
    EXPECT_EQ(w->secondFrame, 1 + 121);
    EXPECT_TRUE(w->finished);
}

TEST_F(RoutineTest, RoutineRunsAtOnceUpToItsFirstWait) {
    struct Quick : Component {
        int stage = 0;
        Routine Run() {
            stage = 1;
            co_await NextFrame{};
            stage = 2;
        }
    };
    auto* q = world.CreateObject("q").AddComponent<Quick>();
    q->StartCoroutine(q->Run());
    EXPECT_EQ(q->stage, 1);
    world.Step();
    EXPECT_EQ(q->stage, 2);
}

TEST_F(RoutineTest, AwakeMayStartARoutineButAnInactiveObjectMayNot) {
    struct EarlyStarter : Component {
        bool resumed = false;
        void Awake() override { StartCoroutine(Run()); }
        Routine Run() {
            co_await NextFrame{};
            resumed = true;
        }
    };
    auto& go = world.CreateObject("early");
    auto* e = go.AddComponent<EarlyStarter>();
    world.Step();
    EXPECT_TRUE(e->resumed);

    world.log().Capture(true);
    auto* late = world.CreateObject("late").AddComponent<EarlyStarter>();
    // Deactivation stops a routine that Awake has started, so only the explicit start below could
    // set resumed again.
    late->gameObject().SetActive(false);
    late->resumed = false;
    late->StartCoroutine(late->Run());
    world.Step();
    EXPECT_FALSE(late->resumed);
    EXPECT_TRUE(world.log().Contains("not active"));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    auto* w = world.CreateObject("w").AddComponent<Waiter>();
    world.Step();
    w->gameObject().SetActive(false);
    // 200 frames go well past frame 121, where the wait would have ended.
    for (int i = 0; i < 200; ++i) world.Step();
    EXPECT_EQ(w->resumedIn, -1);

    auto* w2 = world.CreateObject("w2").AddComponent<Waiter>();
    world.Step();
    world.Destroy(w2->gameObject());
    for (int i = 0; i < 200; ++i) world.Step();  // must not touch the freed component
    SUCCEED();
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndEndsOnlyIt) {
    struct Bad : Component {
        Routine Run() {
            co_await NextFrame{};
            throw std::runtime_error("routine broke");
        }
    };
    world.log().Capture(true);
    auto* b = world.CreateObject("b").AddComponent<Bad>();
    b->StartCoroutine(b->Run());
    auto* w = world.CreateObject("w").AddComponent<Waiter>();
    // The broken routine throws after waiting a single frame; 130 frames then carry the other one
    // past its resumption in frame 121.
    for (int i = 0; i < 130; ++i) world.Step();
    EXPECT_TRUE(world.log().Contains("routine broke"));
    EXPECT_NE(w->resumedIn, -1);
}

TEST_F(RoutineTest, TimeAdvancesByTheFixedFrameDuration) {
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(world.time().deltaTime, 1.0f / 60);
    EXPECT_NEAR(world.time().time, 2.0 / 60, 1e-9);
    EXPECT_NEAR(world.time().realtimeSinceStartup, 2.0 / 60, 1e-9);
    EXPECT_EQ(world.time().frameCount, 2);
}

}  // namespace
}  // namespace dl
