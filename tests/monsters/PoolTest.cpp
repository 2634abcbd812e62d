// What the pool and the runner make of the kinds: the shake handed between two copies, a copy
// handed out again while still out, the animator reset on every activation, and a second fatal
// contact after a loss.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "monsters/banshee/Banshee.h"
#include "monsters/titan/Titan.h"
#include "monsters/wendigo/Wendigo.h"
#include "tests/monsters/MonsterScene.h"

namespace dl::testing {
namespace {

TEST(Shake, TwoCopiesHoldTheFlagAndOnlyTheLastToRetireClearsIt) {
    // Whichever of the two steps first in the frame the nearer one leaves.
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "the nearer copy out first" : "the nearer copy out second");
        MonsterScene s;
        s.PutRunner(1, 100, 0);
        s.Step();
        Titan* near = nullptr;
        Titan* far = nullptr;
        if (nearFirst) {
            near = &s.Spawn<Titan>("titan", 0, {});
            far = &s.Spawn<Titan>("titan", 2, {}, 30);
        } else {
            far = &s.Spawn<Titan>("titan", 2, {}, 30);
            near = &s.Spawn<Titan>("titan", 0, {});
        }
        s.Step();
        EXPECT_TRUE(s.runner->shake);
        s.StepUntil(600, [&] { return !Out(*near); });
        ASSERT_TRUE(Out(*far));
        EXPECT_TRUE(s.runner->shake);
        s.StepUntil(600, [&] { return !Out(*far); });
        EXPECT_FALSE(s.runner->shake);
    }
}

TEST(Shake, ACopyPutAwayByAnythingButItsOwnRuleLeavesTheFlagAsItWas) {
    MonsterScene s;
    s.PutRunner(1, 100, 0);
    s.Step();
    auto& c = s.Spawn<Titan>("titan", 1, {});
    s.Step();
    c.gameObject().SetActive(false);
    s.Step();
    EXPECT_TRUE(s.runner->shake);
}

TEST(Shake, TheRigShakesOnlyWhileTheFlagIsSet) {
    MonsterScene s;
    s.PutRunner(1, 100, SwipeController::kRunSpeed);
    s.Step(30);
    const uint64_t calm = s.world.random().draws();
    s.Step(10);
    EXPECT_EQ(s.world.random().draws(), calm);  // no shake: no draw
    s.runner->Shake(true);
    s.Step(10);
    EXPECT_EQ(s.world.random().draws(), calm + 10);  // one amplitude a frame
}

TEST(Pool, ACopyHandedOutWhileStillOutKeepsItsRollsAndAnimator) {
    MonsterScene s;
    s.PutRunner(1, 100, 0);
    s.Step();
    auto& first = s.Spawn<Banshee>("banshee", 1, {1});
    s.Spawn<Banshee>("banshee", 0, {0});
    first.transform().SetPosition({0, 0, 99});  // attacking now
    s.Step(2);
    ASSERT_EQ(first.animator->GetInteger("atack"), 1);
    // The third spawn of two copies hands the first out again, moved and not set up anew.
    auto& again = s.Spawn<Banshee>("banshee", 2, {});
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.transform().position(), (Vector3{lanes::X(2), 0, 120}));
    EXPECT_TRUE(again.atack);
    EXPECT_EQ(again.animator->GetInteger("atack"), 1);
    EXPECT_EQ(again.animator->currentStateName(), "Attack");
}

TEST(Pool, EveryActivationResetsTheAnimatorBeforeTheKindWritesItsForm) {
    MonsterScene s;
    s.PutRunner(1, 100, 0);
    s.Step();
    auto& w = s.Spawn<Wendigo>("wendigo", 1, {1});
    EXPECT_EQ(w.animator->GetInteger("type"), 1);
    w.animator->SetInteger("atack", 1);
    s.Step(3);
    w.gameObject().SetActive(false);
    s.Spawn<Wendigo>("wendigo", 1, {0});
    auto& back = s.Spawn<Wendigo>("wendigo", 1, {1});
    ASSERT_EQ(&back, &w);
    EXPECT_EQ(w.animator->GetInteger("atack"), 0);
    EXPECT_EQ(w.animator->GetInteger("type"), 1);
    EXPECT_EQ(w.animator->currentState(), 0);
    EXPECT_EQ(w.animator->stateTime(), 0);
}

TEST(Loss, ASecondFatalContactAfterALossShowsTheResultScreenOnce) {
    MonsterScene s(true);
    s.prefs.SetInt("played", 4);  // a run whose result screen asks for a review
    s.PutRunner(1, 100, SwipeController::kRunSpeed);
    s.Step();
    // Two walkers that kill, one behind the other, into a runner that stops at the first.
    s.Spawn<Titan>("titan", 1, {});
    s.runner->health = 10;
    ASSERT_GT(s.StepUntil(600, [&] { return s.runner->forwardSpeed == 0; }), 0);
    const float healthAtLoss = s.runner->health;
    s.Spawn<Titan>("titan", 1, {}, 3);
    s.Step(3 * 60);
    EXPECT_EQ(s.runner->health, healthAtLoss);
    EXPECT_TRUE(s.runner->menuPanel->activeSelf());
    EXPECT_TRUE(s.runner->shop->activeSelf());
    EXPECT_EQ(s.prefs.GetInt("bronze") + s.prefs.GetInt("silver") + s.prefs.GetInt("gold"), 0);

    // A continue lets the monsters count again.
    s.runner->Pause(false, true);
    EXPECT_EQ(s.runner->health, 100);
}

}  // namespace
}  // namespace dl::testing
