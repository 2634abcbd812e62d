// The scenery props on the real track tiles: floaters bob on the real clock alone and go 2 behind
// the runner, the hanged body sinks by 5 Δt a frame and goes once behind the camera, the hands follow
// the runner's speed, the watcher's form is drawn once in its life, and the tile's rack puts its
// props out near the tile, away behind it, and back where they were authored when it is laid again.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/Animator.h"
#include "props/FloatRotate.h"
#include "props/Hands.h"
#include "props/Hanged.h"
#include "props/Lookup.h"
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

// The one out on the tile ahead (the scene starts with the runner at 33, the second tile at 40).
template <class P>
P& Ahead(MonsterScene& s) {
    for (P* p : All<P>(s))
        if (p->gameObject().activeInHierarchy()) return *p;
    throw std::logic_error("no prop of the kind is out");
}

// The runner standing at z in the centre lane: camPos stays where it is put.
void Stand(MonsterScene& s, float z) {
    s.PutRunner(1, z, 0);
}

// Out with the runner standing at `stays`; put away with it standing at `goes`, a little further on.
template <class P>
void ExpectGoesPast(MonsterScene& s, P& prop, float stays, float goes) {
    Stand(s, stays);
    s.Step(2);
    EXPECT_TRUE(Out(prop));
    Stand(s, goes);
    s.Step(2);
    EXPECT_FALSE(Out(prop));
}

TEST(FloatRotate, BobsOnTheRealClockWhereverItIsAndSpinsThreeDegreesAFrame) {
    MonsterScene s;
    FloatRotate& f = Ahead<FloatRotate>(s);
    // Copies at different places are at the same height at the same moment: it depends on R alone.
    for (int i = 0; i < 2; ++i) {
        const float yaw = f.transform().eulerAngles().y;
        s.Step();
        const double R = s.world.time().realtimeSinceStartup;
        EXPECT_NEAR(f.transform().position().y, 0.1f + 0.1f * std::sin(3 * R), 1e-5f);
        EXPECT_NEAR(f.transform().eulerAngles().x, 0, 1e-3f);
        EXPECT_NEAR(f.transform().eulerAngles().y, std::fmod(yaw + 3, 360.0f), 1e-2f);
        f.transform().SetPosition(f.transform().position() + Vector3{1, 0, 5});
    }
}

TEST(FloatRotate, GoesOnlyOnceMoreThanTwoBehindCamPos) {
    MonsterScene s;
    FloatRotate& f = Ahead<FloatRotate>(s);
    const float z = f.transform().position().z;
    ExpectGoesPast(s, f, z + 2, z + 2.01f);
}

TEST(Hanged, SinksByFiveDeltaTAFrameSwingsAboutYaw180AndGoesBehindTheCamera) {
    MonsterScene s;
    Hanged& h = Ahead<Hanged>(s);
    Stand(s, 33);
    const float y = h.transform().position().y;
    ASSERT_GT(y, 0.1f);  // still dropping on its rope
    s.Step();
    // About 8 % of the remaining height a frame at 60 frames a second.
    EXPECT_NEAR(h.transform().position().y, y * (1 - 5 * s.dt()), 1e-5f);
    const double R = s.world.time().realtimeSinceStartup;
    const float yaw = 180 + 30 * static_cast<float>(std::sin(R));
    EXPECT_NEAR(std::fmod(h.transform().eulerAngles().y - yaw + 720, 360.0f), 0, 0.05f);
    // The turn is the engine's own Euler turn of the rule's three angles, to the last bit.
    for (int i = 0; i < 3; ++i) {
        const float p = Mathf::Lerp(h.transform().rotation().x, 0, 2.5f * s.dt());
        s.Step();
        const float sr = std::sin(static_cast<float>(s.world.time().realtimeSinceStartup));
        EXPECT_EQ(h.transform().rotation(), Quaternion::Euler(p, 180 + 30 * sr, -3 * sr));
    }

    // Retired once its z is below the camera's; level with it, it stays.
    const float z = h.transform().position().z;
    ExpectGoesPast(s, h, z, z + 0.01f);
}

TEST(Hands, PlayAtTheRunnersSpeedOver477AndFreezeWhileItStands) {
    MonsterScene s;
    Hands& hands = Ahead<Hands>(s);
    // Near enough that the hands' clips play (they rest out in the fog).
    s.PutRunner(1, hands.transform().position().z - 15, SwipeController::kRunSpeed);
    s.Step();
    EXPECT_FLOAT_EQ(hands.animator->speed, SwipeController::kRunSpeed / 4.77f);

    Stand(s, hands.transform().position().z - 14);
    s.Step();
    EXPECT_EQ(hands.animator->speed, 0);
    const float t = hands.animator->stateTime();
    const Quaternion arm = hands.transform().Find("Arm0")->localRotation();
    s.Step(10);
    EXPECT_EQ(hands.animator->stateTime(), t);
    EXPECT_EQ(hands.transform().Find("Arm0")->localRotation(), arm);

    RunnerStage::Speed(*s.runner, SwipeController::kRunSpeed);
    s.Step(10);
    EXPECT_GT(hands.animator->stateTime(), t);
    EXPECT_NE(hands.transform().Find("Arm0")->localRotation(), arm);
}

TEST(Lookup, FacesTheCameraUprightAndDrawsItsFormOnceInItsLife) {
    MonsterScene s;
    const auto watchers = All<Lookup>(s);
    ASSERT_EQ(watchers.size(), 2u);
    for (Lookup* w : watchers) {
        ASSERT_NE(w->cameraT, nullptr);  // both have had their first frame
        EXPECT_GE(w->type, 0);
        EXPECT_LE(w->type, 2);
        EXPECT_EQ(w->anim->GetInteger("type"), w->type);
    }
    const int first = watchers[0]->type, second = watchers[1]->type;

    // Both tiles laid again further on, their props out again: no watcher rolls again.
    s.world.random().Script({0, 0});
    s.PutRunner(1, 100, SwipeController::kRunSpeed);
    s.StepUntil(60 * 10, [&] { return s.runner->camPos.z > 130; });
    EXPECT_EQ(s.world.random().scriptedLeft(), 2u);
    s.world.random().ClearScript();
    EXPECT_EQ(watchers[0]->type, first);
    EXPECT_EQ(watchers[1]->type, second);

    // Turned about the vertical only, towards the camera.
    Lookup& w = Ahead<Lookup>(s);
    const Vector3 to = w.cameraT->position() - w.transform().position();
    const Vector3 e = w.transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    const float yaw = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
    EXPECT_NEAR(std::fmod(e.y - yaw + 720, 360.0f), 0, 0.1f);
}

TEST(Lookup, AWatcherPastTheEndOfTheFogTurnsOnlyOnceItComesOutOfIt) {
    MonsterScene s;
    Lookup& w = Ahead<Lookup>(s);
    const float z = w.transform().position().z;
    auto facing = [&] {
        const Vector3 to = w.cameraT->position() - w.transform().position();
        return Quaternion::AngleAxis(std::atan2(to.x, to.z) * Mathf::Rad2Deg, {0, 1, 0});
    };
    const Quaternion away = Quaternion::AngleAxis(90, {0, 1, 0});
    w.transform().SetRotation(away);
    s.PutRunner(0, z - 40, 0);  // 40 ahead of the camera, 10 past the end of the fog
    s.Step(3);
    ASSERT_TRUE(Out(w));
    EXPECT_EQ(w.transform().rotation(), away);
    s.PutRunner(0, z - 20, 0);
    s.Step();
    EXPECT_EQ(w.transform().rotation(), facing());
}

TEST(PropRack, PropsComeOutNearTheTileGoAwayBehindItAndComeBackWhereTheyWereAuthored) {
    MonsterScene s;
    Hanged& h = Ahead<Hanged>(s);
    Lookup& w = Ahead<Lookup>(s);
    const Transform& tile = *h.transform().parent();
    const float at = tile.position().z;
    const Vector3 authored = h.transform().localPosition();
    // Past the last of them, the watcher too is put away, though it never retires by itself.
    s.PutRunner(1, at + 28.5f, SwipeController::kRunSpeed);
    s.Step(2);
    EXPECT_FALSE(Out(w));
    EXPECT_FALSE(Out(h));
    // Laid again 80 further on: still away while the runner is far, out again as it draws near.
    s.StepUntil(60 * 20, [&] { return tile.position().z == at + 80; });
    s.Step();
    EXPECT_TRUE(tile.gameObject().activeSelf());
    EXPECT_FALSE(Out(h));
    s.StepUntil(60 * 20, [&] { return Out(h); });
    EXPECT_NEAR(s.runner->camPos.z - tile.position().z, -8, 0.2f);
    EXPECT_TRUE(Out(w));
    // Back at its authored place (give or take a frame of sway), dropping on its rope again.
    EXPECT_NEAR(h.transform().localPosition().x, authored.x, 0.01f);
    EXPECT_EQ(h.transform().localPosition().z, authored.z);
    EXPECT_GT(h.transform().localPosition().y, 0.5f * authored.y);
}

}  // namespace
}  // namespace dl::testing
