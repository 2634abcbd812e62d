// The kinds that lurk and ambush: the alien's jump, the figure's hold and its distortion, the
// shark's lane, the spider's placements and drop.
#include <gtest/gtest.h>

#include <cmath>

#include "monsters/alien/Alien.h"
#include "monsters/jawshark/Jawshark.h"
#include "monsters/slenderman/Slender.h"
#include "monsters/tarantul/Tarantul.h"
#include "tests/monsters/MonsterScene.h"

namespace dl::testing {
namespace {

TEST(Alien, FlickersWhereItWasPutAndJumpsToTwoAheadOfTheLastFarCamPos) {
    MonsterScene s;
    s.PutRunner(1, 100, 0);
    s.Step();
    auto& a = s.Spawn<Alien>("alien", 1, {});
    EXPECT_NEAR(a.transform().eulerAngles().y, 200, 0.01f);
    // Standing far off, it waits and keeps tracking camPos.z + 2; a roll of 0 hides it.
    s.world.random().Script({0});
    s.Step();
    EXPECT_FALSE(a.r.visible());
    EXPECT_EQ(a.transform().position().z, 120);
    // camPos.z is 100, so the target is 102 while the alien itself stays at 120 until it jumps.
    EXPECT_EQ(a.destination, 102);
    s.world.random().Script({5});
    s.Step();
    EXPECT_TRUE(a.r.visible());
    // The runner comes on; the first frame within 9 puts it at the last far camPos + 2.
    RunnerStage::Speed(*s.runner, SwipeController::kRunSpeed);
    float lastFar = 0;
    // StepUntil runs this check before each frame, so lastFar ends as the last camPos.z seen more
    // than 9 short of the alien. From 120 that is just under 111, and the jump lands just under
    // 113; the 115 lies between the two places and so tells the jump from the wait.
    s.StepUntil(600, [&] {
        if (a.transform().position().z - s.runner->camPos.z > 9) lastFar = s.runner->camPos.z;
        return a.transform().position().z < 115;
    });
    EXPECT_NEAR(a.transform().position().z, lastFar + 2, 1e-3f);
    EXPECT_EQ(a.transform().position().x, lanes::X(1));
}

TEST(Slender, InTheRunnersLaneHoldsAt085AheadLoweredAndVisible) {
    MonsterScene s;
    s.PutRunner(1, 100, SwipeController::kRunSpeed);
    s.Step();
    auto& f = s.Spawn<Slender>("slenderman", 1, {});
    EXPECT_TRUE(f.aud->isPlaying());
    s.Step();
    EXPECT_FALSE(f.rndr.visible());  // 2 <= diff < 20
    s.StepUntil(600, [&] { return f.diff < 2; });
    // The runner keeps running through these frames, so a gap still near 0.85 shows the figure
    // carried along with camPos.
    s.Step(60);
    ASSERT_TRUE(Out(f));
    EXPECT_TRUE(f.rndr.visible());
    EXPECT_NEAR(f.transform().position().z - s.runner->camPos.z, 0.85f, 0.1f);
    EXPECT_EQ(f.transform().position().y, -2.37f);
}

TEST(Slender, TheDistortionGrowsAHundredthAFrameAndIsResetWhenItGoesWhateverTheCause) {
    MonsterScene s;
    s.PutRunner(1, 100, 0);
    s.Step();
    auto& f = s.Spawn<Slender>("slenderman", 0, {});  // another lane: never held
    s.Step(10);
    EXPECT_TRUE(s.filter().Distortion);
    // Ten frames at 0.01 give 0.10; PixelGlitch grows by 0.04 a frame. After 210 frames they would
    // be 2.1 and 8.4 without the limits of 1 and 4.
    EXPECT_NEAR(s.filter().LensDistortion, 0.10f, 1e-4f);
    EXPECT_NEAR(s.filter().PixelGlitch, 0.40f, 4e-4f);
    s.Step(200);
    EXPECT_EQ(s.filter().LensDistortion, 1);  // clamped
    EXPECT_EQ(s.filter().PixelGlitch, 4);
    f.gameObject().SetActive(false);  // put away by something else
    // No frame runs after the deactivation, so the reset has to come with it and cannot wait for
    // the figure's next step.
    EXPECT_FALSE(s.filter().Distortion);
    EXPECT_EQ(s.filter().LensDistortion, 0);
    EXPECT_EQ(s.filter().PixelGlitch, 0);

    // Two copies add up; the first to retire resets, the other starts again from 0.
    auto& a = s.Spawn<Slender>("slenderman", 0, {});
    auto& b = s.Spawn<Slender>("slenderman", 2, {}, 30);
    s.Step(5);
    // Five frames of two copies: 5 × 2 × 0.01 = 0.10.
    EXPECT_NEAR(s.filter().LensDistortion, 0.10f, 1e-4f);
    a.transform().SetPosition({lanes::X(0), 0, 95});  // diff -5: retires
    s.Step();
    EXPECT_FALSE(Out(a));
    EXPECT_TRUE(Out(b));
    s.Step();
    // One frame of the remaining copy's growth: nothing is carried over from the frame in which
    // the other retired.
    EXPECT_NEAR(s.filter().LensDistortion, 0.01f, 1e-5f);
}

TEST(Jawshark, StandsFourAheadInTheRunnersLaneOnly) {
    MonsterScene s;
    s.PutRunner(1, 100, 0);
    s.Step();
    auto& mine = s.Spawn<Jawshark>("jawshark", 1, {});
    auto& other = s.Spawn<Jawshark>("jawshark", 0, {});
    // Spawn asks for 120 and no frame has run since, so enabling alone moves the shark to camPos.z
    // + 4.
    EXPECT_EQ(mine.transform().position().z, 104);
    EXPECT_EQ(mine.asr, NthComponent<AudioSource>(mine.gameObject(), 1));
    s.Step();
    EXPECT_TRUE(Out(mine));
    EXPECT_FALSE(Out(other));
    EXPECT_FALSE(mine.asr->isPlaying());
    // Five frames in all, about 0.083 s at 60 a second, which is past the event; the single frame
    // before was only 0.017 s in.
    s.Step(4);
    EXPECT_TRUE(mine.asr->isPlaying());  // its animation's first event, 0.05 s in
}

TEST(Tarantul, ItsFourPlacementsAndTheDropOntoTheLane) {
    struct Place {
        int type;
        float dx, y, roll;
    };
    // dx is measured from the lane's centre, x = 0 for lane 1, so all four placements share the
    // destinationx of 0.
    const Place kPlaces[] = {{0, 0, 0, 0}, {1, -0.8f, 1.7f, 105}, {2, 0.58f, 1.8f, 255}, {3, 0, 2.5f, 180}};
    for (const Place& p : kPlaces) {
        MonsterScene s;
        s.PutRunner(1, 100, SwipeController::kRunSpeed);
        s.Step();
        auto& t = s.Spawn<Tarantul>("tarantul", 1, {static_cast<double>(p.type)});
        const Vector3 at = t.transform().position();
        EXPECT_NEAR(at.x, p.dx, 1e-5f) << p.type;
        EXPECT_EQ(at.y, p.y) << p.type;
        EXPECT_NEAR(t.transform().eulerAngles().z, p.roll, 0.01f) << p.type;
        EXPECT_EQ(t.destinationx, 0);
        EXPECT_TRUE(t.asr->loop);
        EXPECT_EQ(t.asr->clip, t.clips[0]);
        // Crawl, pose, drop.
        s.Step();
        // The attack goes up below 1.2 × kRunSpeed, so at 1.1 it has begun and destinationz can be
        // read as the lunge's target.
        s.StepUntil(600, [&] { return t.diff < 1.1f * SwipeController::kRunSpeed; });
        const float lungeTo = t.destinationz;
        s.Step(40);
        ASSERT_TRUE(Out(t));
        const Vector3 e = t.transform().eulerAngles();
        EXPECT_NEAR(t.transform().position().x, 0, 0.01f) << p.type;
        EXPECT_NEAR(t.transform().position().y, 0.5f, 0.01f) << p.type;
        EXPECT_NEAR(t.transform().position().z, lungeTo, 0.5f) << p.type;
        EXPECT_NEAR(e.x, 340, 0.05f) << p.type;
        // A roll just short of 0 reads near 360, so the shorter way round is measured: 359.8
        // counts as 0.2.
        EXPECT_LT(std::fmin(e.z, 360 - e.z), 0.5f) << p.type;
        EXPECT_EQ(t.animator->GetInteger("atack"), 1);
        EXPECT_EQ(t.asr->clip, t.clips[1]);  // the attack clip's event
        EXPECT_FALSE(t.asr->loop);
    }
}

}  // namespace
}  // namespace dl::testing
