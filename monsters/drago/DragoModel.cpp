/*
 * Builds the drago out of simple shapes and registers it as a monster kind. Build makes the rig,
 * gives the voice its two clips, hangs the parts on pivots and then adds the tracks that turn
 * them. A part moves with the pivot it hangs on, so turning the neck carries the head, and with it
 * the jaw and teeth. Two animation events reach back into the components: one in the move clip
 * changes the speed, one in the attack clip sounds the roar.
 */
#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/drago/Drago.h"
#include "monsters/drago/DragoSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kScale{0.6f, 0.08f, 0.06f, 1}, kWing{0.35f, 0.04f, 0.04f, 1}, kBelly{0.75f, 0.5f, 0.2f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Drago>(g, "Ghost", {1.6f, 2.3f, 1.2f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kDragoWings;
    voice->strike = &clips::kDragoRoar;
    // The move event uses this pointer long after Build has returned, so the lambda copies it, and
    // the component must live as long as the animator's events do.
    auto* drago = g.GetComponent<Drago>();
    AddPart(g, "Body", S::Capsule, kScale, {0.8f, 1.7f, 0.8f}, {0, 1.15f, -0.1f}, {75, 0, 0});
    AddPart(g, "Belly", S::Capsule, kBelly, {0.55f, 1.2f, 0.5f}, {0, 1.1f, 0.2f}, {60, 0, 0});
    GameObject& neck = Pivot(g, "Neck", {0, 1.5f, 0.45f});
    AddPart(neck, "Throat", S::Cylinder, kScale, {0.3f, 0.9f, 0.3f}, {0, 0.4f, 0.1f}, {20, 0, 0});
    GameObject& head = Pivot(neck, "Head", {0, 0.85f, 0.3f});
    AddPart(head, "Skull", S::Box, kScale, {0.42f, 0.32f, 0.75f}, {0, 0.05f, 0.2f});
    AddPart(head, "HornL", S::Cone, pal::kBone, {0.08f, 0.45f, 0.08f}, {-0.15f, 0.3f, -0.1f}, {-50, 0, -15});
    AddPart(head, "HornR", S::Cone, pal::kBone, {0.08f, 0.45f, 0.08f}, {0.15f, 0.3f, -0.1f}, {-50, 0, 15});
    Eyes(head, 0.15f, 0.45f, 0.13f, 0.08f, pal::kEyeGlow, true);
    GameObject& jaw = Pivot(head, "Jaw", {0, -0.12f, -0.1f});
    auto& maw = AddPart(jaw, "Maw", S::Box, pal::kBlood, {0.36f, 0.08f, 0.7f}, {0, -0.04f, 0.3f});
    Glow(maw, {0.5f, 0.12f, 0.02f, 1});
    for (int i = 0; i < 3; ++i)
        AddPart(jaw, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.05f, 0.1f, 0.05f},
                {-0.12f + 0.12f * static_cast<float>(i), 0.04f, 0.6f});
    // Bat wings, spread up and out: the shape a player knows from the far end of the corridor.
    GameObject& wingL = Pivot(g, "WingL", {-0.25f, 1.6f, 0});
    // The wing reaches towards negative x, so a negative roll lifts it: the claw, 1.65 out, rises
    // by about 0.7. The right wing mirrors both the offsets and the sign.
    wingL.transform().SetLocalEulerAngles({0, 0, -25});
    AddPart(wingL, "Arm", S::Cylinder, kScale, {0.07f, 1.7f, 0.07f}, {-0.8f, 0, 0}, {0, 0, 90});
    AddPart(wingL, "Membrane", S::Quad, kWing, {1.6f, 1.0f, 1}, {-0.8f, -0.5f, -0.05f});
    AddPart(wingL, "Claw", S::Cone, pal::kBone, {0.06f, 0.2f, 0.06f}, {-1.65f, 0.1f, 0});
    GameObject& wingR = Pivot(g, "WingR", {0.25f, 1.6f, 0});
    wingR.transform().SetLocalEulerAngles({0, 0, 25});
    AddPart(wingR, "Arm", S::Cylinder, kScale, {0.07f, 1.7f, 0.07f}, {0.8f, 0, 0}, {0, 0, 90});
    AddPart(wingR, "Membrane", S::Quad, kWing, {1.6f, 1.0f, 1}, {0.8f, -0.5f, -0.05f});
    AddPart(wingR, "Claw", S::Cone, pal::kBone, {0.06f, 0.2f, 0.06f}, {1.65f, 0.1f, 0});
    auto& tail = AddPart(g, "Tail", S::Cone, kScale, {0.3f, 1.5f, 0.3f}, {0, 0.6f, -1.2f}, {-105, 0, 0});
    auto& legL = Limb(g, "LegL", S::Box, kScale, {0.22f, 0.75f, 0.3f}, {-0.3f, 0.38f, 0.1f});
    auto& legR = Limb(g, "LegR", S::Box, kScale, {0.22f, 0.75f, 0.3f}, {0.3f, 0.38f, 0.1f});
    // Wings beat as it comes; at the first downbeat it pushes on faster.
    Track(r, wingL, kAny, C::RotZ, Wv::Sine, 35, 0.5f);
    // The sign is opposite to the left wing's and the period the same, so the two rise and fall
    // together; with equal signs one would go up as the other came down.
    Track(r, wingR, kAny, C::RotZ, Wv::Sine, -35, 0.5f);
    Track(r, tail, kAny, C::RotY, Wv::Sine, 20, 1.0f);
    Track(r, head, kAny, C::RotY, Wv::Sine, 12, 1.3f);
    Swing(r, r.move, legL, legR, 30, 0.5f);
    // The attack: neck thrust down at the runner, jaws wide on a fire-red maw, wings thrown back.
    Track(r, neck, r.attack, C::RotX, Wv::Ease, 35, 0.2f);
    // The head tips back 20 of the neck's 35 degrees, so it ends pitched 15 degrees down and still
    // faces forward instead of at the floor.
    Track(r, head, r.attack, C::RotX, Wv::Ease, -20, 0.2f);
    Track(r, jaw, r.attack, C::RotX, Wv::Ease, 40, 0.15f);
    // This adds to the track above: round the 40 degrees the jaw has opened to, it trembles by 8
    // either way.
    Track(r, jaw, r.attack, C::RotX, Wv::Sine, 8, 0.3f);
    Track(r, wingL, r.attack, C::RotY, Wv::Ease, -30, 0.3f);
    Track(r, wingR, r.attack, C::RotY, Wv::Ease, 30, 0.3f);
    // OnEnable starts it at -8. SetSpeed stores the number as the z of the move, so the sign has
    // to stay negative like that one; being a set value and not a step, it does not build up if
    // the event fires again.
    r.anim->AddEvent(r.move, 0.25f, [drago] { drago->SetSpeed(-9); });
    // Drago::Update asks for the attack only when its draw at enable came out true, so the roar is
    // tied to that clip and not to distance alone.
    r.anim->AddEvent(r.attack, 0.1f, [voice] { voice->Strike(); });
}

extern const MonsterKind kDrago{"drago", Rarity::Bronze, 50, Build, clips::kDragoSounds};

}  // namespace dl::kinds
