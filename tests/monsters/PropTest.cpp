// The scenery props on the real track tiles: floaters bob in phase on the real clock and go 2 behind
// the runner, the hanged body sinks by 5 Δt a frame and goes once behind the camera, the hands follow
// the runner's speed, the watcher's form is drawn once in its life, and a tile laid again brings its
// props back where they were authored.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Animator.h"
#include "monsters/FloatRotate.h"
#include "monsters/Hands.h"
#include "monsters/Hanged.h"
#include "monsters/Lookup.h"
#include "tests/monsters/MonsterScene.h"

namespace dl::testing {
namespace {

// Every prop of the kind on the tiles, laid out or not.
template <class P>
std::vector<P*> All(MonsterScene& s) {
    std::vector<P*> out;
    for (const auto& o : s.world.objects())
        if (auto* p = o->GetComponent<P>()) out.push_back(p);
    return out;
}

// The runner standing at z in the centre lane: camPos stays where it is put.
void Stand(MonsterScene& s, float z) {
    s.PutRunner(1, z, 0);
}

TEST(FloatRotate, CopiesBobInPhaseOnTheRealClockAndSpinThreeDegreesAFrame) {
    MonsterScene s;
    Stand(s, 15);
    const auto floaters = All<FloatRotate>(s);
    ASSERT_EQ(floaters.size(), 2u);  // one on each tile copy, 40 apart
    const float yaw = floaters[0]->transform().eulerAngles().y;
    s.Step();
    const double R = s.world.time().realtimeSinceStartup;
    for (FloatRotate* f : floaters) {
        EXPECT_NEAR(f->transform().position().y, 0.1f + 0.1f * std::sin(3 * R), 1e-5f);
        EXPECT_NEAR(f->transform().eulerAngles().x, 0, 1e-3f);
    }
    EXPECT_NEAR(floaters[0]->transform().eulerAngles().y, std::fmod(yaw + 3, 360.0f), 1e-2f);
}

TEST(FloatRotate, GoesOnlyOnceMoreThanTwoBehindCamPos) {
    MonsterScene s;
    FloatRotate& f = *All<FloatRotate>(s)[0];
    const float z = f.transform().position().z;
    Stand(s, z + 2);
    s.Step(2);
    EXPECT_TRUE(Out(f));
    Stand(s, z + 2.01f);
    s.Step(2);
    EXPECT_FALSE(Out(f));
}

TEST(Hanged, SinksByFiveDeltaTAFrameSwingsAboutYaw180AndGoesBehindTheCamera) {
    MonsterScene s;
    Stand(s, 15);
    Hanged& h = *All<Hanged>(s)[0];
    const float y = h.transform().position().y;
    ASSERT_GT(y, 0.1f);  // still dropping on its rope
    s.Step();
    // About 8 % of the remaining height a frame at 60 frames a second.
    EXPECT_NEAR(h.transform().position().y, y * (1 - 5 * s.dt()), 1e-5f);
    const double R = s.world.time().realtimeSinceStartup;
    const float yaw = 180 + 30 * static_cast<float>(std::sin(R));
    EXPECT_NEAR(std::fmod(h.transform().eulerAngles().y - yaw + 720, 360.0f), 0, 0.05f);

    // Retired once its z is below the camera's; level with it, it stays.
    const float z = h.transform().position().z;
    Stand(s, z);
    s.Step(2);
    EXPECT_TRUE(Out(h));
    Stand(s, z + 0.01f);
    s.Step(2);
    EXPECT_FALSE(Out(h));
}

TEST(Hands, PlayAtTheRunnersSpeedOver477AndFreezeWhileItStands) {
    MonsterScene s;
    Hands& hands = *All<Hands>(s)[0];
    s.PutRunner(1, 15, SwipeController::kRunSpeed);
    s.Step();
    EXPECT_FLOAT_EQ(hands.animator->speed, SwipeController::kRunSpeed / 4.77f);

    Stand(s, 15);
    s.Step();
    EXPECT_EQ(hands.animator->speed, 0);
    const float t = hands.animator->stateTime();
    const Quaternion arm = hands.transform().Find("Arm0")->localRotation();
    s.Step(10);
    EXPECT_EQ(hands.animator->stateTime(), t);
    EXPECT_EQ(hands.transform().Find("Arm0")->localRotation(), arm);

    s.runner->forwardSpeed = SwipeController::kRunSpeed;
    s.Step(10);
    EXPECT_GT(hands.animator->stateTime(), t);
    EXPECT_NE(hands.transform().Find("Arm0")->localRotation(), arm);
}

TEST(Lookup, FacesTheCameraUprightAndDrawsItsFormOnceInItsLife) {
    MonsterScene s;
    const auto watchers = All<Lookup>(s);
    ASSERT_EQ(watchers.size(), 2u);
    for (Lookup* w : watchers) {
        EXPECT_GE(w->type, 0);
        EXPECT_LE(w->type, 2);
        EXPECT_EQ(w->anim->GetInteger("type"), w->type);
    }
    const int first = watchers[0]->type, second = watchers[1]->type;

    // Both tiles laid again further on: no watcher rolls again.
    s.world.random().Script({0, 0});
    s.PutRunner(1, 100, SwipeController::kRunSpeed);
    s.Step(3);
    EXPECT_EQ(s.world.random().scriptedLeft(), 2u);
    s.world.random().ClearScript();
    EXPECT_EQ(watchers[0]->type, first);
    EXPECT_EQ(watchers[1]->type, second);

    // Turned about the vertical only, towards the camera.
    Lookup& w = *watchers[0];
    const Vector3 to = w.cameraT->position() - w.transform().position();
    const Vector3 e = w.transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    const float yaw = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
    EXPECT_NEAR(std::fmod(e.y - yaw + 720, 360.0f), 0, 0.1f);
}

TEST(PropRack, ATileLaidAgainBringsItsRetiredPropsBackWhereTheyWereAuthored) {
    MonsterScene s;
    // The one on the tile at 0, which the runner passes first.
    const auto hanged = All<Hanged>(s);
    Hanged& h = hanged[0]->transform().parent()->position().z == 0 ? *hanged[0] : *hanged[1];
    const Transform& tile = *h.transform().parent();
    FloatRotate& f = *tile.Find("Floater")->gameObject().GetComponent<FloatRotate>();
    const Vector3 authored = h.transform().localPosition();
    // The runner passes both; then runs on until the track lays that tile again, 80 further on.
    s.PutRunner(1, 30, SwipeController::kRunSpeed);
    s.Step(2);
    ASSERT_FALSE(Out(h));
    ASSERT_FALSE(Out(f));
    const float laidAt = tile.position().z;
    s.StepUntil(60 * 10, [&] { return tile.position().z != laidAt; });
    ASSERT_EQ(tile.position().z, laidAt + 80);
    s.Step();
    EXPECT_TRUE(Out(h));
    EXPECT_TRUE(Out(f));
    // Back at its authored place (give or take a frame of sway), dropping on its rope again.
    EXPECT_NEAR(h.transform().localPosition().x, authored.x, 0.01f);
    EXPECT_EQ(h.transform().localPosition().z, authored.z);
    EXPECT_GT(h.transform().localPosition().y, 0.5f * authored.y);
}

}  // namespace
}  // namespace dl::testing
