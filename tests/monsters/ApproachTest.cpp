// The kinds that walk up and attack, and what every kind shares: how fast each comes, where each
// raises its attack at the run speed and with the runner standing, and the strict retire rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "monsters/alien/Alien.h"
#include "monsters/banshee/Banshee.h"
#include "monsters/cobra/Cobra.h"
#include "monsters/drago/Drago.h"
#include "monsters/jawshark/Jawshark.h"
#include "monsters/jeerachi/Jeerachi.h"
#include "monsters/mum/Mum.h"
#include "monsters/nun/Nun.h"
#include "monsters/penywise/Pennywise.h"
#include "monsters/sarancha/Sarancha.h"
#include "monsters/scp196/Scp196.h"
#include "monsters/sirenhead/Sirenhead.h"
#include "monsters/slenderman/Slender.h"
#include "monsters/tarantul/Tarantul.h"
#include "monsters/titan/Titan.h"
#include "monsters/trex/Trex.h"
#include "monsters/wendigo/Wendigo.h"
#include "monsters/zubear/Zubear.h"
#include "tests/monsters/MonsterScene.h"

namespace dl::testing {
namespace {

struct Case {
    const char* id;
    std::vector<double> draws;
    const char* what;
};

Monster& SpawnAny(MonsterScene& s, const Case& c, int lane = 1, float ahead = 20) {
    PoolManager& pools = *PoolManager::Instance;
    const Prefab& p = *MonsterTemplate(c.id);
    pools.CreatePool(p, 2);
    for (double d : c.draws) s.world.random().ScriptOne(d);
    pools.Reuse(p.GetInstanceID(), {lanes::X(lane), 0, s.runner->camPos.z + ahead});
    EXPECT_EQ(s.world.random().scriptedLeft(), 0u) << c.id;
    s.world.random().ClearScript();
    GameObject* copy = pools.pool.at(p.GetInstanceID()).back();
    return *copy->GetComponent<Monster>();
}

// Units per second towards the runner, measured over one second once each has settled (the
// locust's and the dragon's animation give them their speed in the first half second).
TEST(Approach, EachKindComesAtItsOwnSpeed) {
    struct Speed {
        Case c;
        float perSecond;
    };
    const Speed kCases[] = {
        {{"titan", {}, ""}, 7},
        {{"trex", {}, ""}, 8},
        {{"zubear", {}, ""}, 7},
        {{"wendigo", {0}, "gait 0"}, 8},
        {{"wendigo", {1}, "gait 1"}, 8},
        {{"banshee", {1}, "attacking"}, 7},
        {{"sarancha", {1}, "speed from its animation"}, 9},
        {{"drago", {1}, "speed from its animation"}, 9},
        {{"nun", {0}, "type 0"}, 0},
        {{"nun", {2}, "type 2"}, 0},
        {{"nun", {3}, "type 3"}, 2},
        {{"scp196", {0, 0}, "type 0 waits"}, 0},
        {{"scp196", {0, 1}, "type 1"}, 9},
        {{"cobra", {0, 1}, "type 0"}, 10},
        {{"cobra", {1, 2}, "type 1"}, 9},
        {{"jeerachi", {0}, "type 0 drifts"}, 3},
        {{"jeerachi", {1}, "type 1 hovers"}, 0},
        {{"jawshark", {}, "stands"}, 0},
    };
    for (const Speed& k : kCases) {
        MonsterScene s;
        s.PutRunner(1, 100, 0);  // standing: every k × forwardSpeed threshold is 0
        s.Step();
        Monster& m = SpawnAny(s, k.c);
        s.Step(30);
        const float z0 = m.transform().position().z;
        s.Step(60);
        ASSERT_TRUE(Out(m)) << k.c.id << " " << k.c.what;
        EXPECT_NEAR(z0 - m.transform().position().z, k.perSecond, 0.05f) << k.c.id << " " << k.c.what;
    }
}

// The attack parameter goes up in the first frame whose diff is below k × forwardSpeed, and never
// before. With the runner standing the threshold is 0: only once the monster is level with it.
TEST(Approach, AttacksStartAtTheirThresholdsAtTheRunSpeedAndWithTheRunnerStanding) {
    struct Trigger {
        Case c;
        const char* param;
        float k;  // seconds of the runner's travel
        int value;
        bool neverWhileStanding;  // type 0's wait; the spider's pose band, empty at speed 0
    };
    const Trigger kCases[] = {
        {{"banshee", {1}, ""}, "atack", 1, 1, false},
        {{"sarancha", {1}, ""}, "atack", 1, 1, false},
        {{"drago", {1}, ""}, "atack", 1, 1, false},
        {{"scp196", {1, 1}, "type 1"}, "atack", 0.9f, 1, false},
        {{"scp196", {0, 0}, "type 0"}, "run", 1.65f, 1, true},
        {{"cobra", {0, 1}, "strike 1"}, "atack", 1, 1, false},
        {{"cobra", {1, 2}, "strike 2"}, "atack", 1, 2, false},
        {{"tarantul", {0}, "floor"}, "atack", 1.2f, 1, true},
    };
    for (float speed : {SwipeController::kRunSpeed, 0.0f}) {
        for (const Trigger& t : kCases) {
            const std::string what =
                std::string(t.c.id) + " " + t.c.what + " at speed " + std::to_string(speed);
            MonsterScene s;
            s.PutRunner(1, 100, speed);
            s.Step();
            Monster& m = SpawnAny(s, t.c);
            Animator& anim = *m.GetComponent<Animator>();
            const float threshold = t.k * speed;
            const bool never = speed == 0 && t.neverWhileStanding;
            bool raised = false;
            for (int f = 0; f < 600 && Out(m) && !raised; ++f) {
                s.Step();
                float measured = 0;
                if (auto* b = dynamic_cast<Banshee*>(&m)) measured = b->diff;
                if (auto* b = dynamic_cast<Sarancha*>(&m)) measured = b->diff;
                if (auto* b = dynamic_cast<Drago*>(&m)) measured = b->diff;
                if (auto* b = dynamic_cast<Scp196*>(&m)) measured = b->diff;
                if (auto* b = dynamic_cast<Cobra*>(&m)) measured = b->diff;
                if (auto* b = dynamic_cast<Tarantul*>(&m)) measured = b->diff;
                raised = anim.GetInteger(t.param) != 0;
                if (raised) {
                    EXPECT_EQ(anim.GetInteger(t.param), t.value) << what;
                    EXPECT_LT(measured, threshold) << what;
                    EXPECT_GT(measured, threshold - 0.5f) << what;
                } else if (!never) {
                    EXPECT_GE(measured, threshold) << what;
                }
            }
            EXPECT_EQ(raised, !never) << what;
        }
    }
}

TEST(Approach, ABansheeThatDoesNotAttackWalksThroughAndOneThatDoesHoldsFacingTheRunner) {
    MonsterScene s;
    s.PutRunner(1, 100, 0);
    s.Step();
    auto& calm = s.Spawn<Banshee>("banshee", 1, {0});
    auto& wild = s.Spawn<Banshee>("banshee", 0, {1});
    s.StepUntil(300, [&] { return wild.diff < 0; });
    const float heldAt = wild.transform().position().z;
    s.Step(30);
    EXPECT_EQ(wild.transform().position().z, heldAt);
    EXPECT_NEAR(wild.transform().eulerAngles().y, 180, 0.01f);
    EXPECT_EQ(wild.animator->GetInteger("atack"), 1);
    EXPECT_TRUE(Out(calm));
    EXPECT_GT(s.StepUntil(600, [&] { return !Out(calm); }), 0);
    EXPECT_EQ(calm.animator->GetInteger("atack"), 0);
}

// Each kind stays out at exactly its retire distance and retires just past it; the measure is
// taken before the kind moves in that frame.
TEST(Retire, EachRuleIsAStrictComparison) {
    struct Rule {
        Case c;
        float at;        // the distance behind camPos (or the rig, for the clown) that still stays
        bool inclusive;  // the figure's rule is diff <= -5, so -5 itself retires
    };
    const Rule kCases[] = {
        {{"titan", {}, ""}, -30, false},      {{"trex", {}, ""}, -30, false},
        {{"zubear", {}, ""}, -20, false},     {{"wendigo", {0}, ""}, -20, false},
        {{"banshee", {0}, ""}, -20, false},   {{"sarancha", {0}, ""}, -20, false},
        {{"drago", {0}, ""}, -20, false},     {{"nun", {0}, ""}, -20, false},
        {{"scp196", {0, 1}, ""}, -25, false}, {{"cobra", {0, 1}, ""}, -20, false},
        {{"jeerachi", {1}, ""}, -20, false},  {{"alien", {}, ""}, -30, false},
        {{"jawshark", {}, ""}, -30, false},   {{"tarantul", {0}, ""}, -20, false},
        {{"mum", {}, ""}, -20, false},        {{"penywise", {1}, ""}, -10, false},
        {{"slenderman", {}, ""}, -5, true},
    };
    for (const Rule& r : kCases) {
        for (float nudge : {0.0f, -0.01f}) {
            MonsterScene s;
            s.PutRunner(1, 100, 0);
            s.Step();
            Monster& m = SpawnAny(s, r.c);
            // Rig and camPos both stand at z = 100, so the diff is exactly what is put here.
            Vector3 p = m.transform().position();
            m.transform().SetPosition({p.x, p.y, 100 + r.at + nudge});
            s.Step();
            const bool retires = nudge < 0 || r.inclusive;
            EXPECT_EQ(Out(m), !retires) << r.c.id << " at " << r.at + nudge;
        }
    }
}

TEST(Approach, JeerachiOfType1TurnsFromYaw0OnlyWithinHalfASecondAndSnapsBack) {
    MonsterScene s;
    s.PutRunner(1, 100, SwipeController::kRunSpeed);
    s.Step();
    auto& j = s.Spawn<Jeerachi>("jeerachi", 1, {1});
    s.Step();
    EXPECT_NEAR(j.transform().eulerAngles().y, 0, 0.01f);
    EXPECT_NEAR(j.transform().position().y, -0.1f, 0.041f);  // bobbing replaced the enable height
    s.StepUntil(600, [&] { return j.diff < 0.5f * SwipeController::kRunSpeed; });
    // LerpAngle(0, 180, 0.2) from 0: 36 degrees in the first frame in range.
    const float first = j.transform().eulerAngles().y;
    EXPECT_TRUE(std::fabs(first - 36) < 0.01f || std::fabs(first - 324) < 0.01f) << first;
    s.runner->StopRunning();  // out of range again: threshold 0 while diff > 0
    s.Step(2);
    EXPECT_NEAR(j.transform().eulerAngles().y, 0, 0.01f);
}

TEST(Approach, ACobraOutOfTheRunnersLaneRetiresAtOnceAndTheOneInItHisses) {
    MonsterScene s;
    s.PutRunner(1, 100, 0);
    s.Step();
    auto& mine = s.Spawn<Cobra>("cobra", 1, {0, 1});
    auto& other = s.Spawn<Cobra>("cobra", 2, {1, 2});
    EXPECT_EQ(mine.transform().position().z, 125);  // 5 further than the spawn point
    EXPECT_EQ(mine.asr->clip, mine.clips[0]);
    EXPECT_TRUE(mine.asr->isPlaying());
    s.Step();
    EXPECT_TRUE(Out(mine));
    EXPECT_FALSE(Out(other));
    // Still sliding between lanes: 1.0 away in x is still in, beyond it is out.
    mine.gameObject().SetActive(false);
    s.runner->transform().SetPosition({-1.0f, 1, 100});
    auto& edge = s.Spawn<Cobra>("cobra", 1, {0, 1});
    s.Step();
    EXPECT_TRUE(Out(edge));
    s.runner->transform().SetPosition({-1.01f, 1, 100});
    s.Step();
    EXPECT_FALSE(Out(edge));
}

}  // namespace
}  // namespace dl::testing
