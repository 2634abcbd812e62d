/*
 * Plays runs to a loss or a stop in a scene built afresh for each case, and checks what they leave
 * behind: the medal or video offer shown, the saved best and counters, the state a pause or a
 * continue puts back, and the store review. Stored values go in through the options or the prefs
 * before the first frame, and frames are then stepped by hand at 60 to the second. The result
 * screen comes only two seconds after a loss, so a test has to let that time pass before it reads
 * the screen or continues the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/run/RunnerFixture.h"

namespace dl {
namespace {

using testing::RunnerOptions;
using testing::RunnerScene;

// The score is the distance run over 40, so 16 is reached at 640. The frame in between lets the
// score text catch up, which proves the distance before the run is lost. A failed assert here
// leaves only this helper; the calling test goes on.
void LoseWithScore(RunnerScene& scene, int score) {
    scene.PlaceAt(static_cast<float>(score) * 40);
    scene.Step();
    ASSERT_EQ(scene.score->text, std::to_string(score));
    scene.LoseAndWaitForResult();
}

// --- result screen

TEST(ResultScreen, AwardsAtMostOneMedalJudgedAgainstTheBestBeforeThisRun) {
    // The values are indices into `contin`, so a piece can be compared with the loop counter
    // below. -1 matches no index and so stands for every piece hidden.
    enum Piece { None = -1, Offer = 1, Bronze = 2, Silver = 3, Gold = 4 };
    struct Case {
        const char* what;
        int played, best, score;
        // A medal raises its own counter by its worth: gold by 3, silver by 2, bronze by 1. The
        // gold counter also bears on the choice: a score of 20 against a best of 50 earns gold
        // with the counter at 3, making it 6, but silver once it stands at 6.
        int gold, silver, bronze;  // counters before
        bool video;
        Piece shown;
        // With the offer shown the counters stay as they were, yet the best still rises: 30
        // against a best of 10 is stored as 30.
        int goldAfter, silverAfter, bronzeAfter, bestAfter;
    } cases[] = {
        {"first run, 16: gold", 1, 0, 16, 0, 0, 0, false, Gold, 3, 0, 0, 16},
        {"first run, 12: silver", 1, 0, 12, 0, 0, 0, false, Silver, 0, 2, 0, 12},
        {"first run, 7: bronze", 1, 0, 7, 0, 0, 0, false, Bronze, 0, 0, 1, 7},
        {"first run, 3: bronze all the same", 1, 0, 3, 0, 0, 0, false, Bronze, 0, 0, 1, 3},
        {"first run, video ready: no offer", 1, 0, 16, 0, 0, 0, true, Gold, 3, 0, 0, 16},
        {"best 50, 20, gold counter 3: gold", 2, 50, 20, 3, 0, 0, false, Gold, 6, 0, 0, 50},
        {"best 50, 20, gold counter 6: silver", 2, 50, 20, 6, 0, 0, false, Silver, 6, 2, 0, 50},
        {"best 30, 35: silver, not gold", 2, 30, 35, 0, 0, 0, false, Silver, 0, 2, 0, 35},
        {"best 11, 9, bronze counter 2: bronze", 2, 11, 9, 0, 0, 2, false, Bronze, 0, 0, 3, 11},
        {"best 11, 4, bronze counter 2: nothing", 2, 11, 4, 0, 0, 2, false, None, 0, 0, 2, 11},
        {"later run, 3: nothing", 2, 0, 3, 0, 0, 0, false, None, 0, 0, 0, 3},
        {"video ready: the offer, no medal", 2, 50, 20, 3, 0, 0, true, Offer, 3, 0, 0, 50},
        {"video ready, new best: still recorded", 5, 10, 30, 0, 0, 0, true, Offer, 0, 0, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunnerScene scene(RunnerOptions().Played(c.played).Best(c.best).Video(c.video));
        scene.prefs.SetInt("gold", c.gold);
        scene.prefs.SetInt("silver", c.silver);
        scene.prefs.SetInt("bronze", c.bronze);
        scene.Step();
        LoseWithScore(scene, c.score);

        // The first piece goes with whichever other one is shown, medal or offer, so it is checked
        // apart from the loop.
        EXPECT_EQ(scene.contin[0]->activeSelf(), c.shown != None);
        for (int i = 1; i < 5; ++i) EXPECT_EQ(scene.contin[i]->activeSelf(), i == c.shown) << i;
        EXPECT_EQ(scene.prefs.GetInt("gold"), c.goldAfter);
        EXPECT_EQ(scene.prefs.GetInt("silver"), c.silverAfter);
        EXPECT_EQ(scene.prefs.GetInt("bronze"), c.bronzeAfter);
        EXPECT_EQ(scene.prefs.GetInt("best"), c.bestAfter);
        EXPECT_EQ(scene.bestScore->text, std::to_string(c.bestAfter));
        EXPECT_FALSE(scene.back->activeSelf());
        EXPECT_TRUE(scene.shop->activeSelf());
        EXPECT_TRUE(scene.menuPanel->activeSelf());
    }
}

TEST(ResultScreen, ComesTwoSecondsAfterTheLoss) {
    RunnerScene scene;
    scene.Step();
    scene.Lose();
    // 118 frames is just short of two seconds; the two frames after it complete the 120.
    scene.Step(2 * 60 - 2);
    EXPECT_FALSE(scene.menuPanel->activeSelf());
    scene.Step(2);
    EXPECT_TRUE(scene.menuPanel->activeSelf());
}

// --- pause and continue

TEST(Pause, WithoutDieOrRecoverOnlySaves) {
    RunnerScene scene;
    scene.Step();
    int saves = scene.prefs.saves();
    scene.runner->Pause(false, false);
    EXPECT_EQ(scene.prefs.saves(), saves + 1);
    EXPECT_EQ(scene.runner->forwardSpeed, 5.2f);
    EXPECT_TRUE(scene.pause->activeSelf());
    EXPECT_TRUE(scene.healthPanel->activeSelf());
    EXPECT_FALSE(scene.runner->asrc[1]->mute);
    // Longer than the two seconds a loss takes, so a result screen set off by this call would have
    // shown by now.
    scene.Step(3 * 60);
    EXPECT_FALSE(scene.menuPanel->activeSelf());
}

TEST(Pause, RecoverAfterAVideoResumesWhereTheRunStoppedAtFullHealth) {
    Prefab alien("alien", [](GameObject& g) {
        g.tag = "Ghost";
        g.AddComponent<Collider>();
    });
    RunnerScene scene(RunnerOptions().Played(2).Video(true));
    scene.Step();
    // A side lane and a lock, both unlike a fresh run's start, so the checks below can tell that
    // the continue kept them.
    scene.Swipe(-50);
    scene.runner->LockLanes();
    // Less than the 30 an alien's hit takes, so a single touch is fatal.
    scene.runner->health = 20;
    PoolManager::Instance->CreatePool(alien, 2);
    // The copy is put right on the rig, so the loss comes from a real collision and not from the
    // fixture's shortcut.
    PoolManager::Instance->Reuse(alien.GetInstanceID(), scene.rig->transform().position());
    scene.Step(2 * 60 + 2);
    ASSERT_TRUE(scene.contin[1]->activeSelf());
    ASSERT_EQ(scene.anim->GetInteger("Enemy"), 1);
    Vector3 stoppedAt = scene.rig->transform().position();
    // Counted after the loss, so that only the save made by the continue itself is measured.
    int saves = scene.prefs.saves();

    scene.runner->Pause(false, true);
    SwipeController& r = *scene.runner;
    EXPECT_EQ(scene.prefs.saves(), saves + 1);
    EXPECT_EQ(scene.anim->GetInteger("Enemy"), 0);
    EXPECT_EQ(r.health, 100);
    EXPECT_TRUE(scene.back->activeSelf());
    EXPECT_FALSE(scene.shop->activeSelf());
    for (GameObject* piece : scene.contin) EXPECT_FALSE(piece->activeSelf());
    EXPECT_TRUE(scene.pause->activeSelf());
    EXPECT_TRUE(scene.healthPanel->activeSelf());
    EXPECT_FALSE(scene.menuPanel->activeSelf());
    EXPECT_FALSE(r.asrc[0]->mute);
    EXPECT_FALSE(r.asrc[1]->mute);
    EXPECT_TRUE(scene.taskText->enabled());
    EXPECT_EQ(r.forwardSpeed, 5.2f);
    EXPECT_EQ(r.destination, -2.5f);
    EXPECT_TRUE(r.locking);
    // The call itself must not move the rig; the run goes on from the same spot with the next
    // frame.
    EXPECT_EQ(scene.rig->transform().position(), stoppedAt);
    scene.Step();
    EXPECT_GT(scene.rig->transform().position().z, stoppedAt.z);
}

TEST(Stop, PausesAndResumesTheRun) {
    RunnerScene scene;
    scene.Step();
    SwipeController& r = *scene.runner;
    r.Stop(true);
    EXPECT_FALSE(scene.pause->activeSelf());
    EXPECT_EQ(r.forwardSpeed, 0);
    EXPECT_TRUE(r.asrc[0]->mute);
    EXPECT_TRUE(r.asrc[1]->mute);
    EXPECT_TRUE(scene.menuPanel->activeSelf());
    EXPECT_FALSE(scene.healthPanel->activeSelf());
    EXPECT_FALSE(scene.taskText->enabled());
    r.Stop(false);
    EXPECT_TRUE(scene.pause->activeSelf());
    EXPECT_EQ(r.forwardSpeed, 5.2f);
    EXPECT_FALSE(r.asrc[0]->mute);
    EXPECT_FALSE(r.asrc[1]->mute);
    EXPECT_FALSE(scene.menuPanel->activeSelf());
    EXPECT_TRUE(scene.healthPanel->activeSelf());
    EXPECT_TRUE(scene.taskText->enabled());
}

// Resuming sets the full run speed, whatever the speed was before the stop: in the second block
// the run has slowed below 3 after the end was touched, and still comes back at 5.2.
TEST(Stop, ResumingAlwaysRestoresTheRunSpeed) {
    {
        RunnerScene scene(RunnerOptions().Played(1));
        scene.generator->Hand({1, 0, 0});
        auto hintShown = [&] { return scene.tutorial->activeSelf(); };
        ASSERT_TRUE(scene.StepUntil(3 * 60, hintShown, "the hint"));
        scene.runner->Stop(true);
        scene.runner->Stop(false);
        EXPECT_EQ(scene.runner->forwardSpeed, 5.2f);
    }
    {
        RunnerScene scene;
        scene.Step();
        scene.Touch("End");
        scene.Step(60);
        ASSERT_LT(scene.runner->forwardSpeed, 3);
        scene.runner->Stop(true);
        scene.runner->Stop(false);
        EXPECT_EQ(scene.runner->forwardSpeed, 5.2f);
    }
}

// The pieces are switched on by hand, with no loss, so the call has to hide them whatever the
// run's state.
TEST(CloseContin, HidesEveryResultPiece) {
    RunnerScene scene;
    for (GameObject* piece : scene.contin) piece->SetActive(true);
    scene.runner->CloseContin();
    for (GameObject* piece : scene.contin) EXPECT_FALSE(piece->activeSelf());
}

// --- store review

TEST(Review, RequestedOnTheResultScreenOfEveryFourthRun) {
    // Only multiples of four ask: 4, 8 and 12 do, while 14 is even but does not.
    struct Case {
        int played;
        int requests;
    } cases[] = {{1, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 0}, {8, 1}, {12, 1}, {14, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        RunnerScene scene(RunnerOptions().Played(c.played));
        scene.Step();
        scene.LoseAndWaitForResult();
        // A few frames more, for the request to finish and the launch to follow it.
        scene.Step(3);
        EXPECT_EQ(scene.review.requests, c.requests);
        EXPECT_EQ(scene.review.launches, c.requests);
    }
}

// A continue does not start a new run: it still counts as the fourth, where a fifth would ask for
// nothing, and the first request does not hold back the second.
TEST(Review, AskedAgainWhenAContinuedRunIsLostAgain) {
    RunnerScene scene(RunnerOptions().Played(4).Video(true));
    scene.Step();
    scene.LoseAndWaitForResult();
    scene.runner->Pause(false, true);
    scene.Step(30);
    scene.LoseAndWaitForResult();
    scene.Step(3);
    EXPECT_EQ(scene.review.requests, 2);
    EXPECT_EQ(scene.review.launches, 2);
}

// The eighth run is due a request, so the failure is what stops the launch. It is not tried again
// in the frames that follow, and the result screen stays up regardless.
TEST(Review, AFailedRequestIsNotLaunched) {
    RunnerScene scene(RunnerOptions().Played(8));
    scene.review.failWith = ReviewErrorCode::ErrorPlayStoreNotFound;
    scene.Step();
    scene.LoseAndWaitForResult();
    scene.Step(5);
    EXPECT_EQ(scene.review.requests, 1);
    EXPECT_EQ(scene.review.launches, 0);
    EXPECT_TRUE(scene.menuPanel->activeSelf());
}

}  // namespace
}  // namespace dl
