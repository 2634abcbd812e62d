/*
 * Drives a complete run scene frame by frame and checks the runner's set-up, motion, swipes, score
 * and health display, and first-run hint. Options go into the preferences before the scene loads;
 * a test then sends pointer input or sets fields, and reads the outcome from the runner, the rig
 * or the HUD. Press and MoveTo each let a frame pass, so expected distances include those frames.
 * A swipe changes destination at once while the rig's x follows over later frames, so lane checks
 * read destination. The hint tests share FirstRun, which picks the lane and hands out the task
 * before the hint is due.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "corridor/Lanes.h"
#include "tests/run/RunnerFixture.h"

namespace dl {
namespace {

using testing::RunnerOptions;
using testing::RunnerScene;

// The middle of the screen, (500, 1000). With a width of 1000, one pixel is 0.001 widths, so an
// offset of 50 is 0.05 and clears the swipe threshold of 0.04.
constexpr float kCx = RunnerScene::kScreenW / 2.0f, kCy = RunnerScene::kScreenH / 2.0f;

TEST(RunnerSetUp, RegistersFindsItsPartsAndShowsBestScoreAndBalance) {
    RunnerScene scene(RunnerOptions().Played(3).Best(17));
    SwipeController& r = *scene.runner;
    EXPECT_EQ(SwipeController::Instance.get(), &r);
    EXPECT_EQ(r.anim, scene.anim);
    ASSERT_EQ(r.asrc.size(), 2u);
    EXPECT_EQ(r.task, scene.taskText);
    EXPECT_EQ(r.played, 3);
    EXPECT_EQ(scene.bestScore->text, "17");
    EXPECT_EQ(scene.coins->text, "0");

    // A second runner with all its parts does not take over.
    GameObject& other = scene.world.CreateObject("Other");
    // Inactive while its fields are filled in, because set-up runs on activation and needs them.
    other.SetActive(false);
    auto* second = other.AddComponent<SwipeController>();
    second->unlock = scene.unlock;
    second->score = scene.score;
    second->coins = scene.coins;
    second->bestScore = scene.bestScore;
    second->healthBar = scene.healthBar;
    other.SetActive(true);
    EXPECT_EQ(second->task, scene.taskText);  // its set-up ran
    EXPECT_EQ(SwipeController::Instance.get(), &r);
}

TEST(RunnerSetUp, ADamagedSaveIsSetAsideAndTheRunStartsOnASoundRecord) {
    // The coin text is blanked before set-up, so the "0" expected below must have been written by
    // set-up and cannot be left over from the authored scene.
    RunnerScene scene(RunnerOptions().Played(1).Data("not a record").BeforeSetUp([](RunnerScene& s) {
        s.coins->text.clear();
    }));
    scene.ExpectLogged("\"data\" could not be read");
    EXPECT_EQ(scene.runner->played, 1);
    EXPECT_EQ(scene.coins->text, "0");
    ASSERT_TRUE(SaveLoad::Instance);
    EXPECT_GE(SaveLoad::Instance->gamedata->random, 1) << "a coin must be worth something again";
    // The unreadable text is kept under a second key, so replacing the record does not destroy it.
    EXPECT_EQ(scene.world.prefs().GetString("data.damaged"), "not a record");
    // The hint needs a task to speak of. Its appearance shows that the first-run path still works
    // after the record was replaced.
    scene.generator->Hand({1, 0, 0});
    scene.Step(3 * 60);
    EXPECT_TRUE(scene.tutorial->activeSelf());
}

TEST(RunnerMotion, AdvancesAtItsSpeedAndSlidesTowardsTheChosenLane) {
    RunnerScene scene;
    scene.Step();
    float z0 = scene.rig->transform().position().z;
    scene.Press(kCx, kCy);
    scene.MoveTo(kCx + 50, kCy);  // right
    EXPECT_EQ(scene.runner->destination, 2.5f);
    Vector3 p = scene.rig->transform().position();
    // The press frame still aims at 0, so just the MoveTo frame has slid: 28.8% of the 2.5 gap, or
    // 0.72.
    EXPECT_NEAR(p.x, 2.5f * 0.288f, 1e-5);
    // Two frames have passed since z0, one for Press and one for MoveTo: 2 * 5.2 / 60 is about
    // 0.173.
    EXPECT_NEAR(p.z - z0, 2 * 5.2f / 60, 1e-4);
    EXPECT_NEAR(p.y, 1, 0.1);  // bobbing round its height
    Vector3 e = scene.rig->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.y, 0, 1e-3);
    scene.Step(60);
    EXPECT_NEAR(scene.rig->transform().position().x, 2.5f, 1e-3);
}

TEST(RunnerMotion, StoppedRigHoldsStillButScoreAndHealthBarStillFollow) {
    RunnerScene scene;
    scene.runner->StopRunning();
    scene.runner->destination = 2.5f;
    scene.PlaceAt(80);
    // Sampled after PlaceAt, which moves the rig itself. Comparing the whole vector also shows
    // that the bobbing and the slide towards 2.5 have stopped.
    Vector3 before = scene.rig->transform().position();
    scene.runner->health = 50;
    scene.Step();
    EXPECT_EQ(scene.rig->transform().position(), before);
    EXPECT_EQ(scene.score->text, "2");
    // The bar closes 5% of its gap in a frame: from 1 towards 0.5 it reaches 0.975. The score
    // above is 80 / 40 = 2.
    EXPECT_NEAR(scene.healthBar->fillAmount, 1 + (0.5f - 1) * 0.05f, 1e-6);
}

// --- swipes

TEST(Swipe, NeedsFourHundredthsOfTheWidthFromWhereThePressBegan) {
    RunnerScene scene;
    scene.Step();
    scene.Press(kCx, kCy);
    scene.MoveTo(kCx + 39, kCy);  // 0.039 screen widths
    EXPECT_EQ(scene.runner->destination, 0);
    EXPECT_TRUE(scene.runner->tap);
    scene.MoveTo(kCx + 39, kCy);  // held still
    EXPECT_EQ(scene.runner->destination, 0);
    // This is just 2 px beyond the last position, so it counts as a swipe only because the
    // distance runs from the press and not from the previous frame.
    scene.MoveTo(kCx + 41, kCy);  // 0.041 in total: the press becomes a swipe
    EXPECT_EQ(scene.runner->destination, 2.5f);
    EXPECT_FALSE(scene.runner->tap);
    scene.MoveTo(kCx + 141, kCy);  // the same press never swipes twice
    EXPECT_EQ(scene.runner->destination, 2.5f);
    scene.Release(kCx + 141, kCy);
    EXPECT_EQ(scene.runner->start, (Vector2{0, 0}));
}

TEST(Swipe, VerticalByWidthNotHeight) {
    RunnerScene scene;
    scene.Step();
    scene.Press(kCx, kCy);
    // 60 px down the screen: 0.06 widths, although only 0.03 heights; mostly vertical, so used up.
    scene.MoveTo(kCx + 10, kCy + 60);
    EXPECT_FALSE(scene.runner->tap);
    EXPECT_EQ(scene.runner->destination, 0);
}

TEST(Swipe, EqualSidewaysAndVerticalChangesNothingAndUsesUpThePress) {
    RunnerScene scene;
    scene.Step();
    scene.Press(kCx, kCy);
    // Neither axis reaches 40 px, but the diagonal is about 42 px, or 0.042 widths, so the
    // threshold is passed. With no dominant direction there is no lane to choose, yet the press is
    // spent, as the clear sideways move below confirms.
    scene.MoveTo(kCx + 30, kCy + 30);
    EXPECT_EQ(scene.runner->destination, 0);
    EXPECT_FALSE(scene.runner->tap);
    scene.MoveTo(kCx + 130, kCy + 30);
    EXPECT_EQ(scene.runner->destination, 0);
}

TEST(Swipe, PressAndReleaseInOneFrameDoNothing) {
    RunnerScene scene;
    scene.Step();
    // The events are queued directly because Press and MoveTo would each let a frame pass; here
    // all three must reach the runner in the same one.
    scene.world.inputSource().PointerDown(kCx, kCy);
    scene.world.inputSource().PointerMove(kCx + 200, kCy);
    scene.world.inputSource().PointerUp(kCx + 200, kCy);
    scene.Step();
    EXPECT_EQ(scene.runner->destination, 0);
    EXPECT_FALSE(scene.runner->tap);
}

TEST(Swipe, StopsAtTheOuterLanesAndABlockedSwipeUsesUpThePress) {
    RunnerScene scene;
    scene.Step();
    scene.Swipe(50);
    EXPECT_EQ(scene.runner->destination, 2.5f);
    scene.Press(kCx, kCy);
    scene.MoveTo(kCx + 50, kCy);  // already in the right lane
    EXPECT_EQ(scene.runner->destination, 2.5f);
    EXPECT_FALSE(scene.runner->tap);
    scene.MoveTo(kCx - 50, kCy);  // turning back within the same press does nothing
    EXPECT_EQ(scene.runner->destination, 2.5f);
    scene.Release(kCx - 50, kCy);

    // From the right lane the first swipe reaches the centre and the second the left lane; the
    // third has nowhere to go.
    scene.Swipe(-50);
    scene.Swipe(-50);
    EXPECT_EQ(scene.runner->destination, -2.5f);
    scene.Swipe(-50);
    EXPECT_EQ(scene.runner->destination, -2.5f);
}

TEST(Swipe, IgnoredWhileTheLanesAreLocked) {
    RunnerScene scene;
    scene.Step();
    scene.runner->LockLanes();
    scene.Swipe(50);
    EXPECT_EQ(scene.runner->destination, 0);
}

// --- score and health display

TEST(Score, IsTheDistanceOverFortyRoundedHalfToEven) {
    struct Case {
        float z;
        // Exact halves go to the even neighbour: 20 / 40 = 0.5 shows 0, 60 / 40 = 1.5 shows 2 and
        // 100 / 40 = 2.5 shows 2. The score must use the placed z, since advancing by 5.2 / 60
        // first would push 20 and 100 past the half and show 1 and 3.
        const char* shown;
    } cases[] = {{20, "0"}, {21, "1"}, {60, "2"}, {100, "2"}, {139, "3"}, {4000, "100"}};
    for (const Case& c : cases) {
        RunnerScene scene;
        scene.PlaceAt(c.z);
        scene.Step();
        EXPECT_EQ(scene.score->text, c.shown) << c.z;
        EXPECT_EQ(scene.runner->s, std::stof(c.shown)) << c.z;
    }
}

TEST(HealthDisplay, FrostFollowsTheHealthBand) {
    struct Case {
        // The bands are below 30, from 30 to below 60, and from 60 up. Factor is the share of the
        // gap closed in one frame: at health 29 the frost goes from 0 to 0.48 * 0.2 = 0.096. The
        // healthy cases start at 0.5, because from 0 no thaw could be seen.
        float health, frostBefore, target, factor;
    } cases[] = {{29, 0, 0.48f, 0.2f},
                 {30, 0, 0.35f, 0.2f},
                 {59, 0, 0.35f, 0.2f},
                 {60, 0.5f, 0, 0.1f},
                 {100, 0.5f, 0, 0.1f}};
    for (const Case& c : cases) {
        RunnerScene scene;
        scene.runner->health = c.health;
        scene.filter().FrostAmount = c.frostBefore;
        scene.Step();
        EXPECT_NEAR(scene.filter().FrostAmount, c.frostBefore + (c.target - c.frostBefore) * c.factor, 1e-6)
            << c.health;
        // Long enough for the slowest follower, the bar at 5% a frame: 0.95 to the power 200
        // leaves about 0.00004 of its gap.
        scene.Step(200);
        EXPECT_NEAR(scene.filter().FrostAmount, c.target, 1e-4) << c.health;
        EXPECT_NEAR(scene.healthBar->fillAmount, c.health / 100, 1e-3) << c.health;
    }
}

TEST(HealthDisplay, BarStaysEmptyAfterALethalOverkill) {
    RunnerScene scene;
    scene.runner->health = -70;
    scene.Step(300);
    // Exactly zero, not merely near it: easing 5% a frame towards 0 would still leave about 2e-7
    // after 300 frames.
    EXPECT_EQ(scene.healthBar->fillAmount, 0);
}

// --- first-run tutorial

std::string HintText(RunnerScene& scene) {
    return scene.tutorial->GetComponentInChildren<UIText>(true)->text;
}

// A first run whose runner is in `lane` when the hint comes, with a task whose right lanes are
// `right`.
struct FirstRun {
    RunnerScene scene{RunnerOptions().Played(1)};

    // Lanes count 0, 1, 2 from the left and the runner starts in 1, so lane 0 or 2 takes one swipe
    // and lane 1 none. The swipes come before the task is handed out, so they cannot answer the
    // hint.
    FirstRun(int lane, const LanePattern& right) {
        scene.Step();
        for (int l = 1; l != lane; l += lane < 1 ? -1 : 1) scene.Swipe(lane < 1 ? -50 : 50);
        scene.generator->Hand(right);
        auto hintShown = [&] { return scene.tutorial->activeSelf(); };
        // EXPECT, because a fatal ASSERT cannot be used in a constructor.
        EXPECT_TRUE(scene.StepUntil(3 * 60, hintShown, "the hint"));
        // The hint is due 2 s into the run, however many frames the swipes took; the tolerance is
        // a frame and a half.
        EXPECT_NEAR(scene.world.time().time, 2, 1.5 / 60);
    }
    // Read from destination, since a runner held by the hint has chosen a lane without having slid
    // there.
    int lane() const { return lanes::Of(scene.runner->destination); }
};

TEST(Tutorial, InAWrongLaneItStopsTheRunnerAndPointsToTheNearestRightLaneUntilASwipeReachesOne) {
    struct Case {
        const char* what;
        int lane;
        LanePattern right;
        // The player's swipes; the hint each is made under. The last one reaches a right lane.
        std::vector<std::pair<int, const char*>> swipes;
    };
    // Patterns read left, centre, right, with 1 for a right lane. In the second case the runner
    // goes from 1 to 0, back to 1, then to 2: three swipes under an unchanged hint, because
    // neither 0 nor 1 is right. In the last case left and right are equally near; the hint names
    // left, but a swipe to the right also ends it.
    const Case cases[] = {
        {"left from the centre", 1, {1, 0, 0}, {{-1, "swipe left"}}},
        {"right from the centre, after a swipe the wrong way",
         1,
         {0, 0, 1},
         {{-1, "swipe right"}, {1, "swipe right"}, {1, "swipe right"}}},
        {"from the left lane, past a left swipe into the wall",
         0,
         {0, 1, 0},
         {{-1, "swipe right"}, {1, "swipe right"}}},
        {"two lanes over, through a wrong one", 2, {1, 0, 0}, {{-1, "swipe left"}, {-1, "swipe left"}}},
        {"right lanes on both sides: the left one named, either one reached",
         1,
         {1, 0, 1},
         {{1, "swipe left"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FirstRun run(c.lane, c.right);
        RunnerScene& scene = run.scene;
        // Taken while the runner is held; it must not change however often destination does.
        const float x = scene.rig->transform().position().x;
        for (const auto& [dir, hint] : c.swipes) {
            EXPECT_TRUE(scene.tutorial->activeSelf());
            EXPECT_EQ(HintText(scene), hint);
            EXPECT_EQ(scene.runner->forwardSpeed, 0);
            EXPECT_EQ(scene.rig->transform().position().x, x) << "it only slides once it moves again";
            scene.Swipe(dir * 50.0f);
        }
        EXPECT_EQ(c.right[static_cast<size_t>(run.lane())], 1);
        EXPECT_FALSE(scene.tutorial->activeSelf());
        EXPECT_EQ(scene.runner->forwardSpeed, 5.2f);
    }
}

TEST(Tutorial, InARightLaneItSaysSoAndTheRunnerRunsOnUntilTheLanesLock) {
    struct Case {
        int lane;
        LanePattern right;
    };
    for (const Case& c : {Case{1, {0, 1, 0}}, Case{0, {1, 1, 0}}, Case{2, {0, 0, 1}}}) {
        SCOPED_TRACE(c.lane);
        FirstRun run(c.lane, c.right);
        RunnerScene& scene = run.scene;
        EXPECT_EQ(HintText(scene), "this lane is safe");
        const float z = scene.rig->transform().position().z;
        scene.Step(60);
        EXPECT_TRUE(scene.tutorial->activeSelf());
        EXPECT_EQ(scene.runner->forwardSpeed, 5.2f);
        // Sixty frames are one second, so the rig covers 5.2 units with the hint still showing.
        EXPECT_NEAR(scene.rig->transform().position().z - z, 5.2f, 0.1f);
        scene.runner->LockLanes();
        // No frame is stepped in between: LockLanes itself hides the hint.
        EXPECT_FALSE(scene.tutorial->activeSelf()) << "the task it spoke of is over";
        EXPECT_EQ(run.lane(), c.lane);
    }
}

TEST(Tutorial, ASwipeOutOfTheRightLaneTakesItsHintAway) {
    FirstRun run(1, {0, 1, 0});
    run.scene.Swipe(50);
    EXPECT_FALSE(run.scene.tutorial->activeSelf());
    // The new lane is wrong, but the runner is not stopped for it and no second hint takes the
    // first one's place.
    EXPECT_EQ(run.scene.runner->forwardSpeed, 5.2f);
}

TEST(Tutorial, ResumedWhileItHoldsTheRunnerTheHintGoesWithTheLanesLock) {
    FirstRun run(1, {0, 0, 1});
    SwipeController& r = *run.scene.runner;
    // Stopping and resuming restores the speed although no right lane was reached. That leaves the
    // runner moving with the hint still up, so the lock has to remove it.
    r.Stop(true);
    r.Stop(false);
    EXPECT_EQ(r.forwardSpeed, 5.2f);
    r.LockLanes();
    EXPECT_FALSE(run.scene.tutorial->activeSelf()) << "it would point the way for a task that is over";
}

TEST(TutorialLater, OnlyOnTheFirstRun) {
    RunnerScene scene(RunnerOptions().Played(2));
    scene.generator->Hand({1, 0, 0});
    // A second beyond the 2 s at which a first run would show the hint, with a task handed out and
    // the runner in a wrong lane, so the run count alone keeps it away.
    scene.Step(3 * 60);
    EXPECT_FALSE(scene.tutorial->activeSelf());
    EXPECT_EQ(scene.runner->forwardSpeed, 5.2f);
}

}  // namespace
}  // namespace dl
