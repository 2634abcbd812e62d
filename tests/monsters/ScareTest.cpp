// The scripted scares: the siren's creep and reveal at its exact boundaries, the mum's phase table
// with its flickers at the whole seconds, both again at their frame counts in play, the clown's three
// forms against the rig.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Time.h"
#include "monsters/mum/Mum.h"
#include "monsters/penywise/Pennywise.h"
#include "monsters/sirenhead/Sirenhead.h"
#include "tests/monsters/MonsterScene.h"

namespace dl::testing {
namespace {

constexpr float kRun = SwipeController::kRunSpeed;

// Sets a clock mark so that the next frame sees exactly t seconds since it: the scene has counted 60
// frames a second from its start.
void MarkForNextFrame(const MonsterScene& s, double& mark, double t) {
    mark = Time::Seconds(s.world.time().frameCount + 1, 60) - t;
}

TEST(Sirenhead, CreepsHiddenThenStopsTheRunnerAndShowsItselfAtTt) {
    MonsterScene s;
    s.PutRunner(1, 100, kRun);
    s.Step();
    auto& sh = s.Spawn<Sirenhead>("sirenhead", 1, {4});
    EXPECT_EQ(sh.tt, 4);
    EXPECT_EQ(sh.transform().position().y, -1.92f);
    EXPECT_NEAR(sh.transform().position().z - s.runner->camPos.z, 27, 1e-4f);
    EXPECT_FALSE(sh.r.visible());
    EXPECT_EQ(sh.asr->clip, sh.clips[0]);
    s.Step();
    EXPECT_TRUE(s.runner->asrc[1]->mute);
    EXPECT_FALSE(s.runner->asrc[0]->mute);
    EXPECT_LT(s.ambient(), 0.29f);
    EXPECT_EQ(s.runner->forwardSpeed, kRun);  // t < 1: still running
}

TEST(Sirenhead, TheBoundariesAt1And2AndTtAreStrict) {
    struct Case {
        double t;
        float speedAfter;  // from 4 units a second
        bool revealed;
    };
    const Case kCases[] = {{0.5, 4, false}, {1.0, 4, false}, {1.5, 2, false},   {2.0, 4, false},
                           {2.5, 0, false}, {3.0, 0, false}, {3.999, 0, false}, {4.0, 4, true}};
    for (const Case& c : kCases) {
        MonsterScene s;
        s.PutRunner(1, 100, 0);
        s.Step();
        auto& sh = s.Spawn<Sirenhead>("sirenhead", 1, {4});
        RunnerStage::Speed(*s.runner, 4);
        const float z = sh.transform().position().z;
        MarkForNextFrame(s, sh.time, c.t);
        // The runner may step before or after the siren; give it nothing to move.
        s.runner->vertPos = 1;
        s.Step();
        EXPECT_EQ(s.runner->forwardSpeed, c.speedAfter) << "t = " << c.t;
        EXPECT_EQ(sh.r.visible(), c.revealed) << "t = " << c.t;
        if (c.revealed) {
            EXPECT_EQ(sh.asr->clip, sh.clips[1]);
            EXPECT_LT(sh.transform().position().z, z - 5);  // rushing to 1.4 ahead of the rig
        } else {
            EXPECT_NEAR(sh.transform().position().z, z - 0.5f / 60, 1e-4f) << "t = " << c.t;
        }
    }
}

// The runner running in the middle lane, `wait` frames on from the usual start, and a copy of the
// kind put out ahead of it; what read(copy) says before the next `frames` frames and after each.
template <class K, class R>
auto PlayFrames(MonsterScene& s, std::string_view id, std::initializer_list<double> draws, int wait,
                int frames, R read) {
    s.PutRunner(1, 100, kRun);
    s.Step(1 + wait);
    K& k = s.Spawn<K>(id, 1, draws);
    std::vector<decltype(read(k))> seen{read(k)};
    for (int i = 1; i <= frames; ++i) {
        s.Step();
        seen.push_back(read(k));
    }
    return seen;
}

// Put out at frame 6, and later in the run, where stepping 1/60 at a time fell on either side.
constexpr int kWaits[] = {0, 307};

// In play, without a mark set by hand: it leaves the speed alone for exactly 60 frames (t = 1 is not
// past 1), halves it in the 61st, and stops the runner in the 121st, after a 120th (t = 2) that does
// neither.
TEST(Sirenhead, InPlayHalvesTheSpeedInThe61stFrameAndStopsTheRunnerInThe121st) {
    for (int wait : kWaits) {
        SCOPED_TRACE("put out after " + std::to_string(wait) + " more frames");
        MonsterScene s;
        const std::vector<float> speed = PlayFrames<Sirenhead>(
            s, "sirenhead", {4}, wait, 121, [&](Sirenhead&) { return s.runner->forwardSpeed; });
        EXPECT_EQ(speed[60], kRun);
        EXPECT_EQ(speed[61], kRun / 2);
        EXPECT_GT(speed[119], 0);
        EXPECT_EQ(speed[120], speed[119]);
        EXPECT_EQ(speed[121], 0);
    }
}

TEST(Sirenhead, OneLeavingKeepsTheTrackSilentWhileAnotherIsOut) {
    // Whichever of the two steps first.
    for (bool leaverFirst : {true, false}) {
        SCOPED_TRACE(leaverFirst ? "the leaving one out first" : "the leaving one out second");
        MonsterScene s;
        s.PutRunner(1, 100, kRun);
        s.Step();
        Sirenhead* leaves = nullptr;
        Sirenhead* stays = nullptr;
        if (leaverFirst) {
            leaves = &s.Spawn<Sirenhead>("sirenhead", 0, {3});
            stays = &s.Spawn<Sirenhead>("sirenhead", 1, {3});
        } else {
            stays = &s.Spawn<Sirenhead>("sirenhead", 1, {3});
            leaves = &s.Spawn<Sirenhead>("sirenhead", 0, {3});
        }
        s.Step();
        ASSERT_FALSE(Out(*leaves));
        ASSERT_TRUE(Out(*stays));
        EXPECT_TRUE(s.runner->asrc[1]->mute);
    }
}

TEST(Sirenhead, InAnotherLaneItLeavesAtOnceWithTheTrackUnmutedAndStillRunsItsStep) {
    MonsterScene s;
    s.PutRunner(1, 100, kRun);
    s.Step();
    auto& sh = s.Spawn<Sirenhead>("sirenhead", 0, {3});
    const float z = sh.transform().position().z;
    s.Step();
    EXPECT_FALSE(Out(sh));
    EXPECT_FALSE(s.runner->asrc[1]->mute);
    EXPECT_NEAR(sh.transform().position().z, z - 0.5f / 60, 1e-4f);  // the creep ran that frame
}

TEST(Mum, ThePhaseTableWithTheFlickerAtExactlyTheWholeSeconds) {
    struct Case {
        double t;
        bool lightOn;
        float speedAfter;  // from 4
        float jump;        // how far it came closer
        int clip;          // the one-shot it played, -1 for none
    };
    const Case kCases[] = {
        {0.5, true, 4, 0, -1},  {1.0, true, 4, 0, -1},  {2.0, false, 3.2f, 0, -1}, {3.0, true, 4, 0, -1},
        {4.0, true, 0, 10, 1},  {5.0, true, 4, 0, -1},  {6.0, false, 0, 0, -1},    {7.0, true, 4, 0, -1},
        {8.0, true, 0, 5, 1},   {9.0, true, 4, 0, -1},  {10.0, false, 0, 0, -1},   {11.0, true, 4, 0, -1},
        {12.0, true, 0, -1, 2}, {13.0, true, 4, 0, -1}, {20.0, true, 4, 0, -1},
    };
    for (const Case& c : kCases) {
        MonsterScene s;
        s.PutRunner(1, 100, 0);
        s.Step();
        auto& m = s.Spawn<Mum>("mum", 1, {});
        EXPECT_NEAR(m.transform().position().z, 125, 1e-4f);
        RunnerStage::Speed(*s.runner, 4);
        const float z = m.transform().position().z;
        const size_t shots = s.world.audio().count();
        MarkForNextFrame(s, m.time, c.t);
        s.world.random().Script({5});  // a flicker frame draws once: 5 > 0 keeps the light on
        s.Step();
        const bool flicker =
            !(c.t > 1 && c.t < 13) || c.t == 3 || c.t == 5 || c.t == 7 || c.t == 9 || c.t == 11;
        EXPECT_EQ(s.world.random().scriptedLeft(), flicker ? 0u : 1u) << "t = " << c.t;
        s.world.random().ClearScript();
        EXPECT_EQ(m.l->enabled(), c.lightOn) << "t = " << c.t;
        EXPECT_NEAR(s.runner->forwardSpeed, c.speedAfter, 1e-5f) << "t = " << c.t;
        EXPECT_TRUE(s.runner->asrc[0]->mute && s.runner->asrc[1]->mute);
        if (c.jump > 0) {
            EXPECT_NEAR(m.transform().position().z, z - c.jump, 1e-4f) << "t = " << c.t;
        } else if (c.jump == 0) {
            EXPECT_EQ(m.transform().position().z, z) << "t = " << c.t;
        }
        if (c.clip < 0) {
            EXPECT_EQ(s.world.audio().count(), shots) << "t = " << c.t;
        } else {
            ASSERT_EQ(s.world.audio().count(), shots + 1) << "t = " << c.t;
            EXPECT_EQ(s.world.audio().recent(0).clip, m.clips[static_cast<size_t>(c.clip)]);
            EXPECT_EQ(s.world.audio().recent(0).volume, c.clip == 2 ? 1.0f : 0.8f);
        }
        if (c.clip == 2) {
            EXPECT_EQ(m.animator->GetInteger("atack"), 1);
            EXPECT_EQ(m.l->transform().localPosition(), (Vector3{0, 1.8f, 0.35f}));
        }
    }
}

TEST(Mum, EachLitPhaseJumpsOnceAndTheDarkBetweenReArmsIt) {
    MonsterScene s;
    s.PutRunner(1, 100, kRun);
    s.Step();
    auto& m = s.Spawn<Mum>("mum", 1, {});
    const float z = m.transform().position().z;
    s.StepUntil(13 * 60, [&] { return s.world.time().time - m.time > 10.5; });
    EXPECT_NEAR(m.transform().position().z, z - 15, 1e-3f);
    EXPECT_EQ(s.runner->forwardSpeed, 0);
    // Out of the lane now: it goes, the tracks come back, the speed stays where it was.
    s.runner->transform().SetPosition({lanes::X(0), 1, s.runner->transform().position().z});
    s.Step();
    EXPECT_FALSE(Out(m));
    EXPECT_FALSE(s.runner->asrc[0]->mute || s.runner->asrc[1]->mute);
    EXPECT_EQ(s.runner->forwardSpeed, 0);
}

// In play: the runner eases off from the 61st frame, the 180th (t = 3) is a flicker that eases
// nothing, and the jump with its sound comes in the 181st.
TEST(Mum, InPlayJumpsInThe181stFrameAfterAFlickerAtTheThirdSecond) {
    struct Look {
        float speed, z;
        size_t shots;
    };
    for (int wait : kWaits) {
        SCOPED_TRACE("put out after " + std::to_string(wait) + " more frames");
        MonsterScene s;
        const Mum* mum = nullptr;
        const std::vector<Look> seen = PlayFrames<Mum>(s, "mum", {}, wait, 181, [&](Mum& m) {
            mum = &m;
            return Look{s.runner->forwardSpeed, m.transform().position().z, s.world.audio().count()};
        });
        const float z = seen[0].z;
        EXPECT_EQ(seen[60].speed, kRun);
        EXPECT_LT(seen[61].speed, kRun);
        EXPECT_GT(seen[179].speed, 0);
        EXPECT_EQ(seen[180].speed, seen[179].speed);
        EXPECT_EQ(seen[180].z, z);
        EXPECT_EQ(seen[181].speed, 0);
        EXPECT_NEAR(seen[181].z, z - 10, 1e-4f);
        ASSERT_EQ(seen[181].shots, seen[180].shots + 1);
        EXPECT_EQ(s.world.audio().recent(0).clip, mum->clips[1]);
    }
}

TEST(Pennywise, ItsThreeFormsAgainstTheRig) {
    for (int type : {1, 2, 3}) {
        MonsterScene s;
        s.PutRunner(1, 100, 0);
        s.Step();
        auto& p = s.Spawn<Pennywise>("penywise", 1, {static_cast<double>(type)});
        EXPECT_EQ(p.backVector.z, -4.0f * static_cast<float>(type));
        EXPECT_EQ(p.multip, type == 3 ? 3.0f : 6.75f);
        EXPECT_NEAR(p.transform().position().z, 127, 1e-4f);
        RunnerStage::Speed(*s.runner, 4);
        bool eased = false;
        s.Step();
        s.StepUntil(600, [&] {
            if (p.diff < 20 && p.diff > p.multip && type == 3) eased |= s.runner->forwardSpeed < 4;
            return p.diff <= p.multip;
        });
        EXPECT_EQ(eased, type == 3) << type;
        if (type != 3) {
            const float z = p.transform().position().z;
            EXPECT_NEAR(z - s.runner->transform().position().z, 6.75f, 0.1f);
            s.Step(60);
            EXPECT_EQ(p.transform().position().z, z) << "no movement by code after the jump";
            EXPECT_EQ(p.animator->GetInteger("jump"), 1);
            continue;
        }
        // Type 3: two seconds of dark and a scream, then the jump, the light back and the lunge.
        const size_t shots = s.world.audio().count();
        s.Step(60);
        EXPECT_LT(s.ambient(), 0.1f);
        EXPECT_EQ(p.animator->GetInteger("jump"), 0);
        EXPECT_EQ(s.world.audio().count(), shots);  // the scream came once, in the first frame
        EXPECT_TRUE(p.scream);
        s.Step(70);
        EXPECT_EQ(p.animator->GetInteger("jump"), 1);
        EXPECT_NEAR(s.ambient(), 0.29f, 1e-3f);
        EXPECT_EQ(p.transform().position().y, -0.1f);
        EXPECT_NEAR(p.transform().position().z - s.runner->transform().position().z, 0.5f, 0.01f);
    }
}

TEST(Pennywise, OutOfTheRunnersLaneItRetiresInItsFirstFrame) {
    MonsterScene s;
    s.PutRunner(1, 100, kRun);
    s.Step();
    auto& p = s.Spawn<Pennywise>("penywise", 2, {3});
    s.Step();
    EXPECT_FALSE(Out(p));
    EXPECT_EQ(s.runner->forwardSpeed, kRun);
}

}  // namespace
}  // namespace dl::testing
