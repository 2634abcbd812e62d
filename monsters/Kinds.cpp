#include "monsters/Kinds.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "art/Palette.h"
#include "art/Shapes.h"
#include "corridor/FadeBody.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/ClipPlayer.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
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
#include "sound/Clips.h"

namespace dl {

namespace {

namespace pal = palette;
using S = Shape;

using C = ClipPlayer::Channel;
using Wv = ClipPlayer::Wave;

// The animator's states, as every kind has them; a kind's clips move its parts in some of them.
struct Rig {
    Animator* anim;
    ClipPlayer* clips;
    int move, attack, attack2, run, jump;
};

// Everything a monster's behaviour may reach for: the collider that the runner touches, an animator
// with the parameters monster code raises, the clips that move the model's parts, and an audio
// source. Added before the kind's own component, so that activation resets the animator before the
// kind's enable-time set-up writes "type".
Rig Common(GameObject& root, const char* tag, Vector3 colliderSize, int audioSources = 1) {
    root.tag = tag;
    auto* c = root.AddComponent<Collider>();
    c->size = colliderSize;
    c->center = {0, colliderSize.y / 2, 0};

    Rig rig{};
    auto* anim = root.AddComponent<Animator>();
    rig.anim = anim;
    for (const char* p : {"atack", "type", "run", "jump"}) anim->AddParameter(p);
    rig.move = anim->AddState("Move", 1, true);
    rig.attack = anim->AddState("Attack", 0.8f, true);
    rig.attack2 = anim->AddState("Attack2", 0.8f, true);
    rig.run = anim->AddState("Run", 0.5f, true);
    rig.jump = anim->AddState("Jump", 0.6f);
    anim->AddTransition(rig.move, rig.attack, "atack", 1);
    anim->AddTransition(rig.move, rig.attack2, "atack", 2);
    anim->AddTransition(rig.move, rig.run, "run", 1);
    anim->AddTransition(rig.move, rig.jump, "jump", 1);
    anim->AddTransition(rig.run, rig.attack, "atack", 1);

    rig.clips = root.AddComponent<ClipPlayer>();
    rig.clips->animator = anim;
    // Out of sight behind the runner or deep in the fog, the parts rest; the animator (and its events)
    // runs on.
    rig.clips->restBeyond = 30;
    for (int i = 0; i < audioSources; ++i) root.AddComponent<AudioSource>();
    root.AddComponent<FadeBody>();
    return rig;
}

// A limb hinged at its top end: drawn where AddPart would draw it, but turning about the joint.
GameObject& Limb(GameObject& parent, std::string name, Shape shape, Color color, Vector3 size, Vector3 centre,
                 Vector3 euler = {}) {
    const Vector3 half{0, size.y / 2, 0};
    const Vector3 joint = centre + Quaternion::Euler(euler) * half;
    GameObject& part = AddPart(parent, std::move(name), shape, color, size, joint, euler);
    part.GetComponent<MeshRenderer>()->offset = -half;
    return part;
}

void Track(Rig& r, GameObject& part, int state, C ch, Wv w, float amp, float period = 1, float phase = 0,
           int type = ClipPlayer::kAnyType) {
    r.clips->Add(r.clips->Part(part), state, ch, w, amp, period, phase, type);
}

// Legs (or arms) that swing in turn: a walk cycle of `period` seconds in `state`.
void Swing(Rig& r, int state, GameObject& a, GameObject& b, float amp, float period,
           int type = ClipPlayer::kAnyType) {
    Track(r, a, state, C::RotX, Wv::Sine, amp, period, 0, type);
    Track(r, b, state, C::RotX, Wv::Sine, -amp, period, 0, type);
}

constexpr int kAny = ClipPlayer::kAnyState;

void Glow(GameObject& part, Color c) {
    part.GetComponent<MeshRenderer>()->emission = c;
}

void Eyes(GameObject& root, float y, float z, float apart, float size, Color c, bool glow) {
    auto& l = AddPart(root, "EyeL", S::Sphere, c, {size, size, size * 0.6f}, {-apart, y, z});
    auto& r = AddPart(root, "EyeR", S::Sphere, c, {size, size, size * 0.6f}, {apart, y, z});
    if (glow) {
        Glow(l, c);
        Glow(r, c);
    }
}

// Models face +z; the templates stand turned by yaw 180, towards the runner.

void Alien(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.2f, 2.2f, 0.8f});
    g.AddComponent<dl::Alien>();
    AddPart(g, "Body", S::Capsule, pal::kAlienSkin, {0.5f, 1.1f, 0.4f}, {0, 0.95f, 0});
    auto& head = AddPart(g, "Head", S::Sphere, pal::kAlienSkin, {0.55f, 0.75f, 0.6f}, {0, 1.85f, 0.05f});
    AddPart(head, "EyeL", S::Sphere, pal::kBlack, {0.2f, 0.1f, 0.08f}, {-0.13f, 0.05f, 0.25f}, {0, 0, -20});
    AddPart(head, "EyeR", S::Sphere, pal::kBlack, {0.2f, 0.1f, 0.08f}, {0.13f, 0.05f, 0.25f}, {0, 0, 20});
    auto& armL =
        Limb(g, "ArmL", S::Cylinder, pal::kAlienSkin, {0.1f, 0.95f, 0.1f}, {-0.36f, 1.0f, 0}, {0, 0, -10});
    auto& armR =
        Limb(g, "ArmR", S::Cylinder, pal::kAlienSkin, {0.1f, 0.95f, 0.1f}, {0.36f, 1.0f, 0}, {0, 0, 10});
    Limb(g, "LegL", S::Cylinder, pal::kAlienSkin, {0.12f, 0.8f, 0.12f}, {-0.14f, 0.4f, 0});
    Limb(g, "LegR", S::Cylinder, pal::kAlienSkin, {0.12f, 0.8f, 0.12f}, {0.14f, 0.4f, 0});
    // It waits with its long arms reaching, its head cocked; it never walks, it is simply there.
    Track(r, armL, kAny, C::RotX, Wv::Sine, -25, 1.6f);
    Track(r, armR, kAny, C::RotX, Wv::Sine, -25, 1.6f, 1.5f);
    Track(r, armL, kAny, C::RotX, Wv::Hold, -50);
    Track(r, armR, kAny, C::RotX, Wv::Hold, -50);
    Track(r, head, kAny, C::RotZ, Wv::Sine, 18, 2.2f);
}

void Banshee(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.2f, 2.2f, 0.9f});
    g.AddComponent<dl::Banshee>();
    auto& robe = AddPart(g, "Robe", S::Cone, pal::kBansheeRobe, {1.0f, 1.7f, 0.9f}, {0, 0.85f, 0});
    Glow(robe, {0.06f, 0.08f, 0.12f, 1});
    GameObject& head = g.AddChild("Head");
    head.transform().SetLocalPosition({0, 1.9f, 0});
    auto& face = AddPart(head, "Face", S::Sphere, pal::kBansheeRobe, {0.38f, 0.48f, 0.4f}, {});
    Glow(face, {0.08f, 0.1f, 0.14f, 1});
    // Long black hair over the back and down both sides of the face.
    AddPart(head, "Hair", S::Box, pal::kBansheeHair, {0.5f, 1.1f, 0.2f}, {0, -0.3f, -0.16f});
    AddPart(head, "LockL", S::Box, pal::kBansheeHair, {0.1f, 0.9f, 0.15f}, {-0.2f, -0.3f, 0.05f});
    AddPart(head, "LockR", S::Box, pal::kBansheeHair, {0.1f, 0.9f, 0.15f}, {0.2f, -0.3f, 0.05f});
    auto& mouth = AddPart(head, "Mouth", S::Sphere, pal::kBlack, {0.09f, 0.15f, 0.05f}, {0, -0.11f, 0.19f});
    Eyes(head, 0.07f, 0.18f, 0.08f, 0.08f, pal::kBlack, false);
    auto& armL = Limb(g, "ArmL", S::Cylinder, pal::kBansheeRobe, {0.08f, 0.9f, 0.08f}, {-0.3f, 1.3f, 0.25f},
                      {-60, 0, 0});
    auto& armR = Limb(g, "ArmR", S::Cylinder, pal::kBansheeRobe, {0.08f, 0.9f, 0.08f}, {0.3f, 1.3f, 0.25f},
                      {-60, 0, 0});
    // Glides with the robe swaying and the arms reaching; the attack throws the head back and wails.
    Track(r, robe, r.move, C::RotZ, Wv::Sine, 6, 1.2f);
    Track(r, head, r.move, C::RotZ, Wv::Sine, 10, 1.2f, 1);
    Swing(r, r.move, armL, armR, 12, 1.2f);
    Track(r, head, r.attack, C::RotX, Wv::Ease, -25, 0.25f);
    Track(r, mouth, r.attack, C::Scale, Wv::Sine, 0.3f, 0.2f);
    Track(r, mouth, r.attack, C::Scale, Wv::Ease, 0.8f, 0.25f);
    Track(r, armL, r.attack, C::RotZ, Wv::Ease, -60, 0.3f);
    Track(r, armR, r.attack, C::RotZ, Wv::Ease, 60, 0.3f);
    Track(r, armL, r.attack, C::RotX, Wv::Ease, -50, 0.3f);
    Track(r, armR, r.attack, C::RotX, Wv::Ease, -50, 0.3f);
}

void Cobra(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.2f, 1.8f, 1.2f});
    auto* cobra = g.AddComponent<dl::Cobra>();
    cobra->clips = {&clips::kCobraRattle, &clips::kCobraStrike};
    auto& coil = AddPart(g, "Coil", S::Torus, pal::kCobraScale, {1.1f, 0.32f, 1.1f}, {0, 0.16f, -0.1f});
    AddPart(g, "Coil2", S::Torus, pal::kCobraScale, {0.75f, 0.28f, 0.75f}, {0, 0.4f, -0.1f});
    // Everything above the coils turns about one pivot at their top: the rise, the sway, the strike.
    GameObject& rear = g.AddChild("Rear");
    rear.transform().SetLocalPosition({0, 0.45f, 0});
    AddPart(rear, "Neck", S::Capsule, pal::kCobraScale, {0.26f, 1.3f, 0.24f}, {0, 0.6f, 0});
    AddPart(rear, "Belly", S::Box, pal::kCobraHood, {0.12f, 1.0f, 0.02f}, {0, 0.6f, 0.12f});
    // The hood stands flat behind the head, its pale face towards the runner, its two eye marks dark.
    auto& hood = AddPart(rear, "Hood", S::Sphere, pal::kCobraScale, {0.95f, 1.0f, 0.12f}, {0, 1.2f, -0.03f});
    AddPart(hood, "HoodFace", S::Sphere, pal::kCobraHood, {0.68f, 0.76f, 0.08f}, {0, -0.02f, 0.04f});
    AddPart(hood, "MarkL", S::Sphere, pal::kBlack, {0.12f, 0.14f, 0.04f}, {-0.16f, 0.14f, 0.08f});
    AddPart(hood, "MarkR", S::Sphere, pal::kBlack, {0.12f, 0.14f, 0.04f}, {0.16f, 0.14f, 0.08f});
    GameObject& head = rear.AddChild("Head");
    head.transform().SetLocalPosition({0, 1.62f, 0.12f});
    AddPart(head, "Skull", S::Sphere, pal::kCobraScale, {0.3f, 0.2f, 0.42f}, {0, 0, 0.1f});
    Eyes(head, 0.06f, 0.22f, 0.09f, 0.06f, pal::kEyeGlow, true);
    GameObject& jaw = head.AddChild("Jaw");
    jaw.transform().SetLocalPosition({0, -0.06f, 0});
    AddPart(jaw, "Mouth", S::Box, pal::kBlood, {0.2f, 0.04f, 0.3f}, {0, 0, 0.16f});
    AddPart(jaw, "FangL", S::Cone, pal::kBone, {0.04f, 0.12f, 0.04f}, {-0.06f, 0.08f, 0.28f}, {180, 0, 0});
    AddPart(jaw, "FangR", S::Cone, pal::kBone, {0.04f, 0.12f, 0.04f}, {0.06f, 0.08f, 0.28f}, {180, 0, 0});
    auto& venom = AddPart(head, "Venom", S::Sphere, pal::kVenom, {0.16f, 0.16f, 0.3f}, {0, 0, 0.35f});
    Glow(venom, pal::kVenom);
    // Form 0 slides low with its head thrust forward, form 1 comes reared with the hood spread;
    // both sway as they slide.
    Track(r, rear, kAny, C::RotX, Wv::Hold, 55, 1, 0, 0);
    Track(r, hood, kAny, C::Scale, Wv::Hold, -0.35f, 1, 0, 0);
    Track(r, rear, r.move, C::RotZ, Wv::Sine, 14, 0.6f);
    Track(r, coil, r.move, C::RotY, Wv::Sine, 25, 0.6f);
    // The spit is only out in the second attack.
    Track(r, venom, kAny, C::Scale, Wv::Hold, -1);
    // Attack 1: it rears back and strikes down at the face, jaws wide, again and again; the hiss
    // sounds at the bite.
    Track(r, rear, r.attack, C::RotX, Wv::Sine, 40, 0.8f, -1.2f);
    Track(r, rear, r.attack, C::RotX, Wv::Hold, -55, 1, 0, 0);
    Track(r, hood, r.attack, C::Scale, Wv::Hold, 0.35f, 1, 0, 0);
    Track(r, jaw, r.attack, C::RotX, Wv::Sine, 30, 0.4f);
    // Attack 2: it rises tall with the hood flared wide, weaves side to side and spits.
    Track(r, rear, r.attack2, C::RotX, Wv::Hold, -15);
    Track(r, rear, r.attack2, C::RotX, Wv::Hold, -55, 1, 0, 0);
    Track(r, rear, r.attack2, C::PosY, Wv::Ease, 0.35f, 0.3f);
    Track(r, rear, r.attack2, C::RotZ, Wv::Sine, 22, 0.8f);
    Track(r, hood, r.attack2, C::Scale, Wv::Ease, 0.45f, 0.25f);
    Track(r, hood, r.attack2, C::Scale, Wv::Hold, 0.35f, 1, 0, 0);
    Track(r, jaw, r.attack2, C::RotX, Wv::Hold, 40);
    Track(r, venom, r.attack2, C::Scale, Wv::Hold, 1);
    Track(r, venom, r.attack2, C::PosZ, Wv::Sine, 0.6f, 0.4f);
    r.anim->AddEvent(r.attack, 0.35f, [cobra] { cobra->PlaySound(); });
    r.anim->AddEvent(r.attack2, 0.2f, [cobra] { cobra->PlaySound(); });
}

void Drago(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.6f, 2.3f, 1.2f});
    auto* drago = g.AddComponent<dl::Drago>();
    AddPart(g, "Body", S::Capsule, pal::kDragoScale, {0.8f, 1.7f, 0.8f}, {0, 1.15f, -0.1f}, {75, 0, 0});
    AddPart(g, "Belly", S::Capsule, pal::kDragoBelly, {0.55f, 1.2f, 0.5f}, {0, 1.1f, 0.2f}, {60, 0, 0});
    GameObject& neck = g.AddChild("Neck");
    neck.transform().SetLocalPosition({0, 1.5f, 0.45f});
    AddPart(neck, "Throat", S::Cylinder, pal::kDragoScale, {0.3f, 0.9f, 0.3f}, {0, 0.4f, 0.1f}, {20, 0, 0});
    GameObject& head = neck.AddChild("Head");
    head.transform().SetLocalPosition({0, 0.85f, 0.3f});
    AddPart(head, "Skull", S::Box, pal::kDragoScale, {0.42f, 0.32f, 0.75f}, {0, 0.05f, 0.2f});
    AddPart(head, "HornL", S::Cone, pal::kBone, {0.08f, 0.45f, 0.08f}, {-0.15f, 0.3f, -0.1f}, {-50, 0, -15});
    AddPart(head, "HornR", S::Cone, pal::kBone, {0.08f, 0.45f, 0.08f}, {0.15f, 0.3f, -0.1f}, {-50, 0, 15});
    Eyes(head, 0.15f, 0.45f, 0.13f, 0.08f, pal::kEyeGlow, true);
    GameObject& jaw = head.AddChild("Jaw");
    jaw.transform().SetLocalPosition({0, -0.12f, -0.1f});
    auto& maw = AddPart(jaw, "Maw", S::Box, pal::kBlood, {0.36f, 0.08f, 0.7f}, {0, -0.04f, 0.3f});
    Glow(maw, {0.5f, 0.12f, 0.02f, 1});
    for (int i = 0; i < 3; ++i)
        AddPart(jaw, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.05f, 0.1f, 0.05f},
                {-0.12f + 0.12f * static_cast<float>(i), 0.04f, 0.6f});
    // Bat wings, spread up and out: the shape a player knows from the far end of the corridor.
    GameObject& wingL = g.AddChild("WingL");
    wingL.transform().SetLocalPosition({-0.25f, 1.6f, 0});
    wingL.transform().SetLocalEulerAngles({0, 0, -25});
    AddPart(wingL, "Arm", S::Cylinder, pal::kDragoScale, {0.07f, 1.7f, 0.07f}, {-0.8f, 0, 0}, {0, 0, 90});
    AddPart(wingL, "Membrane", S::Quad, pal::kDragoWing, {1.6f, 1.0f, 1}, {-0.8f, -0.5f, -0.05f});
    AddPart(wingL, "Claw", S::Cone, pal::kBone, {0.06f, 0.2f, 0.06f}, {-1.65f, 0.1f, 0});
    GameObject& wingR = g.AddChild("WingR");
    wingR.transform().SetLocalPosition({0.25f, 1.6f, 0});
    wingR.transform().SetLocalEulerAngles({0, 0, 25});
    AddPart(wingR, "Arm", S::Cylinder, pal::kDragoScale, {0.07f, 1.7f, 0.07f}, {0.8f, 0, 0}, {0, 0, 90});
    AddPart(wingR, "Membrane", S::Quad, pal::kDragoWing, {1.6f, 1.0f, 1}, {0.8f, -0.5f, -0.05f});
    AddPart(wingR, "Claw", S::Cone, pal::kBone, {0.06f, 0.2f, 0.06f}, {1.65f, 0.1f, 0});
    auto& tail =
        AddPart(g, "Tail", S::Cone, pal::kDragoScale, {0.3f, 1.5f, 0.3f}, {0, 0.6f, -1.2f}, {-105, 0, 0});
    auto& legL = Limb(g, "LegL", S::Box, pal::kDragoScale, {0.22f, 0.75f, 0.3f}, {-0.3f, 0.38f, 0.1f});
    auto& legR = Limb(g, "LegR", S::Box, pal::kDragoScale, {0.22f, 0.75f, 0.3f}, {0.3f, 0.38f, 0.1f});
    // Wings beat as it comes; at the first downbeat it pushes on faster.
    Track(r, wingL, kAny, C::RotZ, Wv::Sine, 35, 0.5f);
    Track(r, wingR, kAny, C::RotZ, Wv::Sine, -35, 0.5f);
    Track(r, tail, kAny, C::RotY, Wv::Sine, 20, 1.0f);
    Track(r, head, kAny, C::RotY, Wv::Sine, 12, 1.3f);
    Swing(r, r.move, legL, legR, 30, 0.5f);
    // The attack: neck thrust down at the runner, jaws wide on a fire-red maw, wings thrown back.
    Track(r, neck, r.attack, C::RotX, Wv::Ease, 35, 0.2f);
    Track(r, head, r.attack, C::RotX, Wv::Ease, -20, 0.2f);
    Track(r, jaw, r.attack, C::RotX, Wv::Ease, 40, 0.15f);
    Track(r, jaw, r.attack, C::RotX, Wv::Sine, 8, 0.3f);
    Track(r, wingL, r.attack, C::RotY, Wv::Ease, -30, 0.3f);
    Track(r, wingR, r.attack, C::RotY, Wv::Ease, 30, 0.3f);
    r.anim->AddEvent(r.move, 0.25f, [drago] { drago->SetSpeed(-9); });
}

void Jawshark(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.2f, 1.9f, 1.4f}, 2);
    auto* shark = g.AddComponent<dl::Jawshark>();
    NthComponent<AudioSource>(g, 1)->clip = &clips::kSharkSplash;
    GameObject& fish = g.AddChild("Fish");
    AddPart(fish, "Body", S::Capsule, pal::kShark, {0.9f, 2.2f, 0.9f}, {0, 1.0f, 0}, {90, 0, 0});
    AddPart(fish, "Belly", S::Capsule, pal::kSharkBelly, {0.7f, 1.8f, 0.5f}, {0, 0.78f, 0.05f}, {90, 0, 0});
    AddPart(fish, "Fin", S::Cone, pal::kShark, {0.1f, 0.7f, 0.5f}, {0, 1.75f, -0.1f});
    auto& tail =
        AddPart(fish, "Tail", S::Cone, pal::kShark, {0.1f, 0.8f, 0.6f}, {0, 1.1f, -1.3f}, {-90, 0, 0});
    GameObject& jaw = fish.AddChild("Jaw");
    jaw.transform().SetLocalPosition({0, 0.9f, 0.9f});
    AddPart(jaw, "Maw", S::Box, pal::kBlood, {0.6f, 0.35f, 0.3f}, {0, 0.05f, 0.15f});
    for (int i = 0; i < 4; ++i)
        AddPart(jaw, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.07f, 0.14f, 0.07f},
                {-0.21f + 0.14f * static_cast<float>(i), 0.16f, 0.3f}, {180, 0, 0});
    Eyes(fish, 1.2f, 0.9f, 0.3f, 0.08f, pal::kBlack, false);
    // It bursts up out of the floor, jaws snapping, and thrashes where it stands.
    Track(r, fish, kAny, C::PosY, Wv::Ease, 1.4f, 0.35f);
    Track(r, fish, kAny, C::PosY, Wv::Hold, -1.4f);
    Track(r, fish, kAny, C::RotX, Wv::Sine, -12, 0.7f);
    Track(r, jaw, kAny, C::RotX, Wv::Sine, 30, 0.35f);
    Track(r, tail, kAny, C::RotY, Wv::Sine, 35, 0.35f);
    r.anim->AddEvent(r.move, 0.05f, [shark] { shark->PlaySound(); });
}

void Jeerachi(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.4f, 2.0f, 1.2f});
    g.AddComponent<dl::Jeerachi>();
    GameObject& core = g.AddChild("Core");
    core.transform().SetLocalPosition({0, 1.4f, 0});
    core.transform().SetLocalScale({1.35f, 1.35f, 1.35f});
    auto& shell = AddPart(core, "Shell", S::Sphere, pal::kJeerachi, {1.0f, 1.0f, 1.0f}, {});
    Glow(shell, {0.12f, 0.03f, 0.15f, 1});
    static constexpr Vector3 kSpikes[] = {{0, 90, 0},  {0, -90, 0}, {0, 0, 0},
                                          {0, 180, 0}, {-90, 0, 0}, {90, 0, 0}};
    int i = 0;
    for (Vector3 e : kSpikes) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 out = q * Vector3{0, 0.55f, 0};
        auto& spike = AddPart(core, "Spike" + std::to_string(i++), S::Cone, pal::kJeerachiSpike,
                              {0.25f, 0.6f, 0.25f}, out, e);
        Glow(spike, {0.3f, 0.05f, 0.35f, 1});
    }
    auto& eye = AddPart(g, "Eye", S::Sphere, pal::kEyeGlow, {0.42f, 0.42f, 0.2f}, {0, 1.45f, 0.66f});
    AddPart(eye, "Pupil", S::Sphere, pal::kBlack, {0.08f, 0.3f, 0.06f}, {0, 0, 0.08f});
    Glow(eye, pal::kEyeGlow);
    // The spiked shell turns and pulses about its one staring eye.
    Track(r, core, kAny, C::RotZ, Wv::Sine, 90, 4.0f);
    Track(r, core, kAny, C::Scale, Wv::Sine, 0.08f, 0.7f);
    Track(r, eye, kAny, C::Scale, Wv::Sine, 0.25f, 1.1f);
}

void Mum(GameObject& g) {
    Rig r = Common(g, "FadeEnemy", {1.0f, 2.1f, 0.8f});
    auto* mum = g.AddComponent<dl::Mum>();
    mum->clips = {&clips::kMumFlash, &clips::kMumFlash, &clips::kMumScream};
    AddPart(g, "Body", S::Capsule, pal::kBandage, {0.6f, 1.3f, 0.45f}, {0, 0.95f, 0});
    auto& head = AddPart(g, "Head", S::Sphere, pal::kBandage, {0.42f, 0.46f, 0.42f}, {0, 1.8f, 0});
    for (int k = 0; k < 3; ++k)
        AddPart(g, "Wrap" + std::to_string(k), S::Box, pal::kBone, {0.64f, 0.05f, 0.5f},
                {0, 0.6f + 0.35f * static_cast<float>(k), 0}, {0, 0, k % 2 ? 8.0f : -8.0f});
    GameObject& armL = g.AddChild("ArmL");
    armL.transform().SetLocalPosition({-0.3f, 1.4f, 0});
    AddPart(armL, "Arm", S::Cylinder, pal::kBandage, {0.14f, 0.8f, 0.14f}, {0, 0, 0.4f}, {90, 0, 0});
    GameObject& armR = g.AddChild("ArmR");
    armR.transform().SetLocalPosition({0.3f, 1.4f, 0});
    AddPart(armR, "Arm", S::Cylinder, pal::kBandage, {0.14f, 0.8f, 0.14f}, {0, 0, 0.4f}, {90, 0, 0});
    Eyes(head, 0.05f, 0.19f, 0.08f, 0.07f, pal::kBlood, true);
    AddPart(head, "Mouth", S::Sphere, pal::kBlack, {0.1f, 0.12f, 0.04f}, {0, -0.1f, 0.2f});
    // The light its scare flashes: a lamp overhead until the last flash puts it on the face.
    GameObject& lamp = g.AddChild("Flash");
    lamp.transform().SetLocalPosition({0, 2.9f, 1.2f});
    auto* light = lamp.AddComponent<Light>();
    light->color = {1.0f, 0.9f, 0.75f, 1};
    light->intensity = 1.1f;
    light->range = 6;
    // Stands swaying, arms out; the attack is a lurch with the arms clawing and the head thrown about.
    Track(r, g.transform().Find("Body")->gameObject(), r.move, C::RotZ, Wv::Sine, 4, 2.0f);
    Track(r, head, r.move, C::RotZ, Wv::Sine, 12, 2.0f, 1);
    Track(r, armL, r.attack, C::RotX, Wv::Sine, 35, 0.3f);
    Track(r, armR, r.attack, C::RotX, Wv::Sine, -35, 0.3f);
    Track(r, head, r.attack, C::RotX, Wv::Ease, -30, 0.15f);
    Track(r, head, r.attack, C::RotZ, Wv::Sine, 25, 0.25f);
}

void Nun(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.0f, 2.1f, 0.9f});
    g.AddComponent<dl::Nun>();
    auto& robe = AddPart(g, "Robe", S::Cone, pal::kNunRobe, {0.9f, 1.7f, 0.8f}, {0, 0.85f, 0});
    GameObject& head = g.AddChild("Head");
    head.transform().SetLocalPosition({0, 1.6f, 0});
    AddPart(head, "Veil", S::Box, pal::kNunRobe, {0.5f, 0.6f, 0.35f}, {0, 0.2f, -0.08f});
    AddPart(head, "Face", S::Sphere, pal::kNunFace, {0.34f, 0.4f, 0.3f}, {0, 0.16f, 0.05f});
    Eyes(head, 0.2f, 0.19f, 0.07f, 0.07f, pal::kBlack, false);
    auto& mouth = AddPart(head, "Mouth", S::Box, pal::kBlood, {0.12f, 0.05f, 0.02f}, {0, 0.06f, 0.2f});
    AddPart(g, "Collar", S::Torus, pal::kNunFace, {0.5f, 0.08f, 0.5f}, {0, 1.55f, 0});
    auto& armL =
        Limb(g, "ArmL", S::Cylinder, pal::kNunRobe, {0.1f, 0.8f, 0.1f}, {-0.3f, 1.1f, 0.05f}, {0, 0, -8});
    auto& armR =
        Limb(g, "ArmR", S::Cylinder, pal::kNunRobe, {0.1f, 0.8f, 0.1f}, {0.3f, 1.1f, 0.05f}, {0, 0, 8});
    // Four forms: 0 bows its head and prays, 1 stands with the head wrenched sideways, 2 floats with
    // its arms spread, 3 walks at the runner, mouth gaping.
    Track(r, head, kAny, C::RotX, Wv::Hold, 30, 1, 0, 0);
    Track(r, armL, kAny, C::RotX, Wv::Hold, -70, 1, 0, 0);
    Track(r, armR, kAny, C::RotX, Wv::Hold, -70, 1, 0, 0);
    Track(r, head, kAny, C::RotZ, Wv::Hold, 75, 1, 0, 1);
    Track(r, head, kAny, C::RotZ, Wv::Sine, 6, 0.15f, 0, 1);
    Track(r, robe, kAny, C::PosY, Wv::Sine, 0.15f, 2.0f, 0, 2);
    Track(r, armL, kAny, C::RotZ, Wv::Hold, -80, 1, 0, 2);
    Track(r, armR, kAny, C::RotZ, Wv::Hold, 80, 1, 0, 2);
    Track(r, head, kAny, C::PosY, Wv::Sine, 0.15f, 2.0f, 0, 2);
    Swing(r, kAny, armL, armR, 25, 1.0f, 3);
    Track(r, robe, kAny, C::RotZ, Wv::Sine, 5, 1.0f, 0, 3);
    Track(r, mouth, kAny, C::Scale, Wv::Hold, 1.5f, 1, 0, 3);
}

void Penywise(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.2f, 2.3f, 0.8f});
    auto* clown = g.AddComponent<dl::Pennywise>();
    clown->clips = {&clips::kClownWalk, &clips::kClownLaugh, &clips::kClownScream};
    AddPart(g, "Body", S::Capsule, pal::kClownSuit, {0.7f, 1.3f, 0.5f}, {0, 0.9f, 0});
    AddPart(g, "Ruff", S::Torus, pal::kPale, {0.75f, 0.15f, 0.75f}, {0, 1.55f, 0});
    GameObject& head = g.AddChild("Head");
    head.transform().SetLocalPosition({0, 1.75f, 0});
    AddPart(head, "Face", S::Sphere, pal::kPale, {0.5f, 0.58f, 0.5f}, {0, 0.17f, 0});
    AddPart(head, "HairL", S::Sphere, pal::kClownHair, {0.32f, 0.32f, 0.32f}, {-0.3f, 0.27f, -0.05f});
    AddPart(head, "HairR", S::Sphere, pal::kClownHair, {0.32f, 0.32f, 0.32f}, {0.3f, 0.27f, -0.05f});
    AddPart(head, "Nose", S::Sphere, pal::kBlood, {0.12f, 0.12f, 0.12f}, {0, 0.15f, 0.26f});
    auto& grin = AddPart(head, "Grin", S::Box, pal::kBlood, {0.3f, 0.05f, 0.03f}, {0, 0.02f, 0.24f});
    Eyes(head, 0.25f, 0.22f, 0.1f, 0.08f, pal::kEyeGlow, true);
    for (int i = 0; i < 3; ++i)
        AddPart(g, "Button" + std::to_string(i), S::Sphere, pal::kBlood, {0.08f, 0.08f, 0.04f},
                {0, 0.75f + 0.22f * static_cast<float>(i), 0.26f});
    auto& armL =
        Limb(g, "ArmL", S::Cylinder, pal::kClownSuit, {0.12f, 0.8f, 0.12f}, {-0.42f, 1.1f, 0}, {0, 0, -10});
    GameObject& armR = g.AddChild("ArmR");
    armR.transform().SetLocalPosition({0.42f, 1.5f, 0});
    AddPart(armR, "Sleeve", S::Cylinder, pal::kClownSuit, {0.12f, 0.8f, 0.12f}, {0, -0.4f, 0});
    AddPart(armR, "String", S::Cylinder, pal::kPale, {0.01f, 1.0f, 0.01f}, {0.1f, 0.1f, 0.1f});
    auto& balloon =
        AddPart(armR, "Balloon", S::Sphere, pal::kBlood, {0.45f, 0.55f, 0.45f}, {0.1f, 0.85f, 0.1f});
    auto& legL = Limb(g, "LegL", S::Cylinder, pal::kClownSuit, {0.16f, 0.6f, 0.16f}, {-0.18f, 0.3f, 0});
    auto& legR = Limb(g, "LegR", S::Cylinder, pal::kClownSuit, {0.16f, 0.6f, 0.16f}, {0.18f, 0.3f, 0});
    // Form 1 strolls with its red balloon; form 2 hides it and skips, head lolling; form 3 stalks,
    // hunched, arms wide, grin stretched.
    Swing(r, r.move, legL, legR, 30, 0.8f);
    Track(r, balloon, kAny, C::PosY, Wv::Sine, 0.08f, 1.6f, 0, 1);
    Track(r, balloon, kAny, C::Scale, Wv::Hold, -1, 1, 0, 2);
    Swing(r, r.move, legL, legR, 25, 0.4f, 2);
    Track(r, head, kAny, C::RotZ, Wv::Sine, 25, 0.8f, 0, 2);
    Track(r, head, kAny, C::RotX, Wv::Hold, 25, 1, 0, 3);
    Track(r, armL, kAny, C::RotZ, Wv::Hold, -60, 1, 0, 3);
    Track(r, armR, kAny, C::RotZ, Wv::Hold, 100, 1, 0, 3);
    Track(r, balloon, kAny, C::Scale, Wv::Hold, -1, 1, 0, 3);
    Track(r, grin, kAny, C::Scale, Wv::Hold, 0.8f, 1, 0, 3);
    // The jump: a crouch and a leap at the runner, laughing as it goes.
    Track(r, head, r.jump, C::RotX, Wv::Sine, -20, 0.6f);
    Track(r, armL, r.jump, C::RotX, Wv::Ease, -150, 0.3f);
    Track(r, armR, r.jump, C::RotX, Wv::Ease, -150, 0.3f);
    Track(r, legL, r.jump, C::RotX, Wv::Ease, -40, 0.3f);
    Track(r, legR, r.jump, C::RotX, Wv::Ease, -40, 0.3f);
    r.anim->AddEvent(r.jump, 0.1f, [clown] { clown->PlaySound(0); });
}

void Sarancha(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.4f, 1.6f, 1.6f});
    auto* locust = g.AddComponent<dl::Sarancha>();
    AddPart(g, "Abdomen", S::Capsule, pal::kLocust, {0.5f, 1.4f, 0.5f}, {0, 0.9f, -0.45f}, {80, 0, 0});
    AddPart(g, "Thorax", S::Sphere, pal::kLocust, {0.6f, 0.6f, 0.6f}, {0, 1.0f, 0.3f});
    auto& head = AddPart(g, "Head", S::Sphere, pal::kLocust, {0.4f, 0.5f, 0.4f}, {0, 1.15f, 0.7f});
    Eyes(head, 0.1f, 0.1f, 0.16f, 0.14f, pal::kBlood, true);
    GameObject& wingL = g.AddChild("WingL");
    wingL.transform().SetLocalPosition({-0.1f, 1.3f, 0.3f});
    AddPart(wingL, "Wing", S::Box, pal::kLocustWing, {0.5f, 0.03f, 1.4f}, {-0.2f, 0, -0.6f}, {0, 15, 20});
    GameObject& wingR = g.AddChild("WingR");
    wingR.transform().SetLocalPosition({0.1f, 1.3f, 0.3f});
    AddPart(wingR, "Wing", S::Box, pal::kLocustWing, {0.5f, 0.03f, 1.4f}, {0.2f, 0, -0.6f}, {0, -15, -20});
    auto& hindL = Limb(g, "HindL", S::Cylinder, pal::kLocust, {0.08f, 1.2f, 0.08f}, {-0.45f, 0.6f, -0.3f},
                       {-40, 0, -15});
    auto& hindR =
        Limb(g, "HindR", S::Cylinder, pal::kLocust, {0.08f, 1.2f, 0.08f}, {0.45f, 0.6f, -0.3f}, {-40, 0, 15});
    auto& footL =
        Limb(g, "FootL", S::Cylinder, pal::kLocust, {0.06f, 0.8f, 0.06f}, {-0.3f, 0.4f, 0.4f}, {20, 0, -10});
    auto& footR =
        Limb(g, "FootR", S::Cylinder, pal::kLocust, {0.06f, 0.8f, 0.06f}, {0.3f, 0.4f, 0.4f}, {20, 0, 10});
    // Crouches and twitches, then in one kick of its hind legs it is away at the runner, wings
    // whirring; the attack rears up and rakes with the forelegs.
    Track(r, hindL, r.move, C::RotX, Wv::Sine, 20, 1.0f);
    Track(r, hindR, r.move, C::RotX, Wv::Sine, 20, 1.0f);
    Track(r, wingL, r.move, C::RotZ, Wv::Sine, 30, 0.08f);
    Track(r, wingR, r.move, C::RotZ, Wv::Sine, -30, 0.08f);
    Track(r, head, r.move, C::RotY, Wv::Sine, 15, 0.5f);
    Track(r, head, r.attack, C::RotX, Wv::Ease, -30, 0.2f);
    Swing(r, r.attack, footL, footR, 50, 0.3f);
    Track(r, wingL, r.attack, C::RotZ, Wv::Hold, 60);
    Track(r, wingR, r.attack, C::RotZ, Wv::Hold, -60);
    r.anim->AddEvent(r.move, 0.4f, [locust] { locust->SetSpeed(-9); });
}

void Scp196(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.3f, 2.4f, 0.9f});
    g.AddComponent<dl::Scp196>();
    // Pale, starved and too tall, with arms to its knees and a mouth that takes half its face.
    GameObject& upper = g.AddChild("Upper");
    upper.transform().SetLocalPosition({0, 1.05f, 0});
    AddPart(upper, "Torso", S::Capsule, pal::kScp, {0.42f, 1.05f, 0.26f}, {0, 0.5f, 0});
    for (int i = 0; i < 3; ++i)
        AddPart(upper, "Rib" + std::to_string(i), S::Box, pal::kScpShadow, {0.34f, 0.03f, 0.02f},
                {0, 0.45f + 0.12f * static_cast<float>(i), 0.13f});
    GameObject& head = upper.AddChild("Head");
    head.transform().SetLocalPosition({0, 1.22f, 0.05f});
    AddPart(head, "Skull", S::Sphere, pal::kScp, {0.3f, 0.4f, 0.32f}, {});
    Eyes(head, 0.08f, 0.14f, 0.07f, 0.06f, pal::kBlack, false);
    auto& mouth = AddPart(head, "Mouth", S::Sphere, pal::kBlack, {0.16f, 0.26f, 0.1f}, {0, -0.1f, 0.13f});
    auto& armL =
        Limb(upper, "ArmL", S::Cylinder, pal::kScp, {0.07f, 1.5f, 0.07f}, {-0.27f, 0.28f, 0.05f}, {0, 0, -6});
    auto& armR =
        Limb(upper, "ArmR", S::Cylinder, pal::kScp, {0.07f, 1.5f, 0.07f}, {0.27f, 0.28f, 0.05f}, {0, 0, 6});
    AddPart(armL, "HandL", S::Sphere, pal::kScp, {0.12f, 0.2f, 0.08f}, {0, -1.5f, 0});
    AddPart(armR, "HandR", S::Sphere, pal::kScp, {0.12f, 0.2f, 0.08f}, {0, -1.5f, 0});
    auto& legL = Limb(g, "LegL", S::Cylinder, pal::kScp, {0.1f, 1.05f, 0.1f}, {-0.12f, 0.52f, 0});
    auto& legR = Limb(g, "LegR", S::Cylinder, pal::kScp, {0.1f, 1.05f, 0.1f}, {0.12f, 0.52f, 0});
    // Form 0 crouches, face buried in its hands, rocking, until it bolts; form 1 shambles in with its
    // arms raised high and its jaw hanging.
    Track(r, upper, r.move, C::RotX, Wv::Hold, 50, 1, 0, 0);
    Track(r, upper, r.move, C::PosY, Wv::Hold, -0.35f, 1, 0, 0);
    Track(r, legL, r.move, C::RotX, Wv::Hold, -60, 1, 0, 0);
    Track(r, legR, r.move, C::RotX, Wv::Hold, -60, 1, 0, 0);
    Track(r, armL, r.move, C::RotX, Wv::Hold, -150, 1, 0, 0);
    Track(r, armR, r.move, C::RotX, Wv::Hold, -150, 1, 0, 0);
    Track(r, armL, r.move, C::RotZ, Wv::Hold, 12, 1, 0, 0);
    Track(r, armR, r.move, C::RotZ, Wv::Hold, -12, 1, 0, 0);
    Track(r, upper, r.move, C::RotZ, Wv::Sine, 5, 0.4f, 0, 0);
    Track(r, armL, r.move, C::RotZ, Wv::Hold, -155, 1, 0, 1);
    Track(r, armR, r.move, C::RotZ, Wv::Hold, 155, 1, 0, 1);
    Swing(r, r.move, legL, legR, 25, 0.9f, 1);
    Track(r, head, r.move, C::RotZ, Wv::Sine, 15, 0.9f, 0, 1);
    Track(r, mouth, r.move, C::Scale, Wv::Hold, 0.5f, 1, 0, 1);
    // The run: bent forward, arms flung back, long strides, the mouth screaming wide.
    Track(r, upper, r.run, C::RotX, Wv::Hold, 35);
    Swing(r, r.run, legL, legR, 55, 0.4f);
    Swing(r, r.run, armR, armL, 60, 0.4f);
    Track(r, armL, r.run, C::RotX, Wv::Hold, 40);
    Track(r, armR, r.run, C::RotX, Wv::Hold, 40);
    Track(r, head, r.run, C::RotX, Wv::Hold, -35);
    Track(r, mouth, r.run, C::Scale, Wv::Sine, 0.3f, 0.2f);
    Track(r, mouth, r.run, C::Scale, Wv::Hold, 0.9f);
    // The attack: the arms come down on the runner again and again.
    Track(r, armL, r.attack, C::RotX, Wv::Sine, 70, 0.5f);
    Track(r, armR, r.attack, C::RotX, Wv::Sine, 70, 0.5f);
    Track(r, armL, r.attack, C::RotX, Wv::Hold, -120);
    Track(r, armR, r.attack, C::RotX, Wv::Hold, -120);
    Track(r, mouth, r.attack, C::Scale, Wv::Hold, 0.9f);
}

void Sirenhead(GameObject& g) {
    // Deep enough to reach the standing runner from the 1.4 ahead where it shows itself: its arms.
    Rig r = Common(g, "FadeEnemy", {1.2f, 4.2f, 2.4f});
    auto* siren = g.AddComponent<dl::Sirenhead>();
    siren->clips = {&clips::kSirenCall, &clips::kSirenReveal};
    auto& legL = Limb(g, "LegL", S::Cylinder, pal::kSirenBody, {0.16f, 1.6f, 0.16f}, {-0.2f, 0.8f, 0});
    auto& legR = Limb(g, "LegR", S::Cylinder, pal::kSirenBody, {0.16f, 1.6f, 0.16f}, {0.2f, 0.8f, 0});
    AddPart(g, "Body", S::Cylinder, pal::kSirenBody, {0.38f, 1.6f, 0.32f}, {0, 2.4f, 0});
    auto& armL =
        Limb(g, "ArmL", S::Cylinder, pal::kSirenBody, {0.09f, 2.2f, 0.09f}, {-0.32f, 2.2f, 0}, {0, 0, -4});
    auto& armR =
        Limb(g, "ArmR", S::Cylinder, pal::kSirenBody, {0.09f, 2.2f, 0.09f}, {0.32f, 2.2f, 0}, {0, 0, 4});
    GameObject& head = g.AddChild("Head");
    head.transform().SetLocalPosition({0, 3.2f, 0});
    AddPart(head, "Neck", S::Cylinder, pal::kSirenBody, {0.1f, 0.5f, 0.1f}, {0, 0.25f, 0});
    AddPart(head, "SirenL", S::Cylinder, pal::kSirenHorn, {0.3f, 0.6f, 0.3f}, {-0.25f, 0.65f, 0.1f},
            {90, -25, 0});
    AddPart(head, "SirenR", S::Cylinder, pal::kSirenHorn, {0.3f, 0.6f, 0.3f}, {0.25f, 0.65f, 0.1f},
            {90, 25, 0});
    auto& mouthL =
        AddPart(head, "HornL", S::Sphere, pal::kBlack, {0.22f, 0.22f, 0.05f}, {-0.36f, 0.65f, 0.38f});
    auto& mouthR =
        AddPart(head, "HornR", S::Sphere, pal::kBlack, {0.22f, 0.22f, 0.05f}, {0.36f, 0.65f, 0.38f});
    // Creeps in slow, long strides, its siren head scanning; once revealed it leans in and blares.
    Swing(r, kAny, legL, legR, 12, 2.4f);
    Swing(r, kAny, armR, armL, 8, 2.4f);
    Track(r, head, kAny, C::RotY, Wv::Sine, 25, 3.0f);
    Track(r, mouthL, kAny, C::Scale, Wv::Sine, 0.3f, 0.3f);
    Track(r, mouthR, kAny, C::Scale, Wv::Sine, 0.3f, 0.3f, 1.5f);
}

void Slenderman(GameObject& g) {
    // Deep enough to take the runner it holds 0.85 ahead of: the arms that reach for it.
    Rig r = Common(g, "FadeEnemy", {1.0f, 4.4f, 1.2f});
    g.GetComponent<AudioSource>()->clip = &clips::kSlenderStatic;
    g.AddComponent<dl::Slender>();
    // Taller than the corridor is wide: sunk into the floor right ahead of the runner, its blank face
    // is still at eye level.
    Limb(g, "LegL", S::Cylinder, pal::kSuit, {0.13f, 2.3f, 0.13f}, {-0.11f, 1.15f, 0});
    Limb(g, "LegR", S::Cylinder, pal::kSuit, {0.13f, 2.3f, 0.13f}, {0.11f, 1.15f, 0});
    AddPart(g, "Torso", S::Box, pal::kSuit, {0.5f, 1.45f, 0.28f}, {0, 3.0f, 0});
    AddPart(g, "Shirt", S::Box, pal::kPale, {0.14f, 0.9f, 0.02f}, {0, 3.25f, 0.15f});
    AddPart(g, "Tie", S::Box, pal::kBlood, {0.06f, 0.7f, 0.02f}, {0, 3.2f, 0.16f});
    auto& head = AddPart(g, "Head", S::Sphere, pal::kPale, {0.36f, 0.5f, 0.36f}, {0, 4.0f, 0});
    Glow(head, {0.25f, 0.25f, 0.27f, 1});
    auto& armL =
        Limb(g, "ArmL", S::Cylinder, pal::kSuit, {0.07f, 2.6f, 0.07f}, {-0.32f, 2.45f, 0}, {0, 0, -4});
    auto& armR = Limb(g, "ArmR", S::Cylinder, pal::kSuit, {0.07f, 2.6f, 0.07f}, {0.32f, 2.45f, 0}, {0, 0, 4});
    AddPart(armL, "HandL", S::Sphere, pal::kPale, {0.1f, 0.22f, 0.06f}, {0, -2.6f, 0});
    AddPart(armR, "HandR", S::Sphere, pal::kPale, {0.1f, 0.22f, 0.06f}, {0, -2.6f, 0});
    std::vector<GameObject*> tendrils;
    for (int i = 0; i < 4; ++i)
        tendrils.push_back(&Limb(g, "Tendril" + std::to_string(i), S::Cylinder, pal::kSuit,
                                 {0.05f, 2.0f, 0.05f}, {-0.45f + 0.3f * static_cast<float>(i), 3.4f, -0.35f},
                                 {-30, 0, -50 + 33 * static_cast<float>(i)}));
    // Faceless, motionless but for the tendrils writhing and a slow tilt of the head; the long arms
    // reach for the runner.
    for (int i = 0; i < 4; ++i)
        Track(r, *tendrils[static_cast<size_t>(i)], kAny, C::RotX, Wv::Sine, 25, 1.5f, static_cast<float>(i));
    Track(r, head, kAny, C::RotZ, Wv::Sine, 12, 4.0f);
    Track(r, armL, kAny, C::RotX, Wv::Hold, -35);
    Track(r, armR, kAny, C::RotX, Wv::Hold, -35);
    Track(r, armL, kAny, C::RotZ, Wv::Sine, -6, 3.0f);
    Track(r, armR, kAny, C::RotZ, Wv::Sine, 6, 3.0f);
}

void Tarantul(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.8f, 1.2f, 1.6f});
    auto* spider = g.AddComponent<dl::Tarantul>();
    spider->clips = {&clips::kSpiderSkitter, &clips::kSpiderHiss};
    AddPart(g, "Abdomen", S::Sphere, pal::kSpider, {1.0f, 0.8f, 1.2f}, {0, 0.75f, -0.45f});
    AddPart(g, "Thorax", S::Sphere, pal::kSpiderHair, {0.7f, 0.5f, 0.7f}, {0, 0.6f, 0.4f});
    for (int i = 0; i < 4; ++i) {
        float z = 0.65f - 0.25f * static_cast<float>(i);
        float yaw = -30 + 20 * static_cast<float>(i);
        GameObject& hipL = g.AddChild("HipL" + std::to_string(i));
        hipL.transform().SetLocalPosition({-0.25f, 0.6f, z});
        hipL.transform().SetLocalEulerAngles({0, -yaw, 0});
        AddPart(hipL, "Leg", S::Box, pal::kSpider, {1.2f, 0.08f, 0.08f}, {-0.5f, -0.15f, 0}, {0, 0, -30});
        GameObject& hipR = g.AddChild("HipR" + std::to_string(i));
        hipR.transform().SetLocalPosition({0.25f, 0.6f, z});
        hipR.transform().SetLocalEulerAngles({0, yaw, 0});
        AddPart(hipR, "Leg", S::Box, pal::kSpider, {1.2f, 0.08f, 0.08f}, {0.5f, -0.15f, 0}, {0, 0, 30});
        // Alternate legs step together, as spiders walk.
        const float phase = (i % 2) * Mathf::PI;
        Track(r, hipL, r.move, C::RotY, Wv::Sine, 18, 0.35f, phase);
        Track(r, hipR, r.move, C::RotY, Wv::Sine, -18, 0.35f, phase + Mathf::PI);
        Track(r, hipL, r.move, C::RotZ, Wv::Sine, 10, 0.35f, phase + 1.5f);
        Track(r, hipR, r.move, C::RotZ, Wv::Sine, -10, 0.35f, phase + Mathf::PI + 1.5f);
        // The attack pose: front legs raised high, fangs bared.
        if (i < 2) {
            Track(r, hipL, r.attack, C::RotZ, Wv::Ease, -60, 0.1f);
            Track(r, hipR, r.attack, C::RotZ, Wv::Ease, 60, 0.1f);
        }
    }
    Eyes(g, 0.72f, 0.72f, 0.09f, 0.07f, pal::kBlood, true);
    AddPart(g, "EyeTopL", S::Sphere, pal::kBlood, {0.05f, 0.05f, 0.04f}, {-0.05f, 0.8f, 0.7f});
    AddPart(g, "EyeTopR", S::Sphere, pal::kBlood, {0.05f, 0.05f, 0.04f}, {0.05f, 0.8f, 0.7f});
    auto& fangL =
        AddPart(g, "FangL", S::Cone, pal::kBlack, {0.06f, 0.18f, 0.06f}, {-0.08f, 0.45f, 0.75f}, {180, 0, 0});
    auto& fangR =
        AddPart(g, "FangR", S::Cone, pal::kBlack, {0.06f, 0.18f, 0.06f}, {0.08f, 0.45f, 0.75f}, {180, 0, 0});
    Track(r, fangL, r.attack, C::RotZ, Wv::Sine, 25, 0.2f);
    Track(r, fangR, r.attack, C::RotZ, Wv::Sine, -25, 0.2f);
    r.anim->AddEvent(r.attack, 0.02f, [spider] { spider->PlaySound(1); });
}

void Titan(GameObject& g) {
    Rig r = Common(g, "Ghost", {2.0f, 3.4f, 1.0f});
    g.AddComponent<dl::Titan>();
    auto& legL = Limb(g, "LegL", S::Box, pal::kTitanSkin, {0.45f, 1.2f, 0.45f}, {-0.35f, 0.6f, 0});
    auto& legR = Limb(g, "LegR", S::Box, pal::kTitanSkin, {0.45f, 1.2f, 0.45f}, {0.35f, 0.6f, 0});
    auto& torso = AddPart(g, "Torso", S::Box, pal::kTitanSkin, {1.5f, 1.6f, 0.8f}, {0, 2.0f, 0});
    auto& head = AddPart(g, "Head", S::Box, pal::kTitanSkin, {0.6f, 0.6f, 0.6f}, {0, 3.1f, 0.05f});
    Eyes(head, 0.05f, 0.31f, 0.14f, 0.1f, pal::kEyeGlow, true);
    AddPart(head, "Mouth", S::Box, pal::kBlood, {0.35f, 0.1f, 0.02f}, {0, -0.18f, 0.31f});
    auto& armL = Limb(g, "ArmL", S::Box, pal::kTitanSkin, {0.4f, 1.8f, 0.4f}, {-0.98f, 1.9f, 0});
    auto& armR = Limb(g, "ArmR", S::Box, pal::kTitanSkin, {0.4f, 1.8f, 0.4f}, {0.98f, 1.9f, 0});
    // Heavy strides that shake the corridor, the torso rolling with each step.
    Swing(r, kAny, legL, legR, 28, 0.9f);
    Swing(r, kAny, armR, armL, 22, 0.9f);
    Track(r, torso, kAny, C::RotZ, Wv::Sine, 4, 0.9f);
    Track(r, head, kAny, C::RotZ, Wv::Sine, -5, 0.9f);
}

void Trex(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.6f, 3.0f, 1.0f});
    g.AddComponent<dl::Trex>();
    AddPart(g, "Body", S::Capsule, pal::kTrex, {1.1f, 2.4f, 1.1f}, {0, 1.9f, -0.3f}, {65, 0, 0});
    AddPart(g, "Belly", S::Capsule, pal::kTrexBelly, {0.8f, 1.6f, 0.6f}, {0, 1.75f, 0.05f}, {50, 0, 0});
    // A head as long as a man is tall, carried forward, jaws hanging open on two rows of teeth.
    GameObject& head = g.AddChild("Head");
    head.transform().SetLocalPosition({0, 2.75f, 0.55f});
    AddPart(head, "Skull", S::Box, pal::kTrex, {0.7f, 0.55f, 1.2f}, {0, 0.15f, 0.45f});
    AddPart(head, "Brow", S::Box, pal::kTrex, {0.78f, 0.14f, 0.35f}, {0, 0.42f, 0.3f});
    Eyes(head, 0.3f, 0.5f, 0.3f, 0.09f, pal::kEyeGlow, true);
    AddPart(head, "Gum", S::Box, pal::kBlood, {0.62f, 0.05f, 1.05f}, {0, -0.13f, 0.5f});
    for (int i = 0; i < 4; ++i)
        AddPart(head, "Fang" + std::to_string(i), S::Cone, pal::kBone, {0.08f, 0.2f, 0.08f},
                {-0.24f + 0.16f * static_cast<float>(i), -0.22f, 1.0f}, {180, 0, 0});
    GameObject& jaw = head.AddChild("Jaw");
    jaw.transform().SetLocalPosition({0, -0.2f, 0.0f});
    AddPart(jaw, "Mandible", S::Box, pal::kTrex, {0.6f, 0.18f, 1.0f}, {0, -0.1f, 0.45f});
    AddPart(jaw, "Tongue", S::Box, pal::kBlood, {0.5f, 0.04f, 0.9f}, {0, 0.01f, 0.45f});
    for (int i = 0; i < 3; ++i)
        AddPart(jaw, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.07f, 0.15f, 0.07f},
                {-0.18f + 0.18f * static_cast<float>(i), 0.08f, 0.88f});
    auto& armL =
        Limb(g, "ArmL", S::Cylinder, pal::kTrex, {0.09f, 0.45f, 0.09f}, {-0.35f, 1.9f, 0.65f}, {60, 0, 0});
    auto& armR =
        Limb(g, "ArmR", S::Cylinder, pal::kTrex, {0.09f, 0.45f, 0.09f}, {0.35f, 1.9f, 0.65f}, {60, 0, 0});
    auto& legL = Limb(g, "LegL", S::Box, pal::kTrex, {0.42f, 1.4f, 0.6f}, {-0.45f, 0.7f, -0.2f});
    auto& legR = Limb(g, "LegR", S::Box, pal::kTrex, {0.42f, 1.4f, 0.6f}, {0.45f, 0.7f, -0.2f});
    auto& tail = AddPart(g, "Tail", S::Cone, pal::kTrex, {0.7f, 2.4f, 0.7f}, {0, 1.5f, -2.0f}, {-100, 0, 0});
    // Stomps in with its jaws working and its head swinging; the little arms claw the air.
    Swing(r, kAny, legL, legR, 30, 0.7f);
    Swing(r, kAny, armL, armR, 25, 0.35f);
    Track(r, jaw, kAny, C::RotX, Wv::Sine, 15, 0.7f);
    Track(r, jaw, kAny, C::RotX, Wv::Hold, 28);
    Track(r, head, kAny, C::RotY, Wv::Sine, 15, 1.4f);
    Track(r, head, kAny, C::RotX, Wv::Sine, 8, 0.7f);
    Track(r, tail, kAny, C::RotZ, Wv::Sine, 15, 1.4f);
}

void Wendigo(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.2f, 2.9f, 0.8f});
    g.AddComponent<dl::Wendigo>();
    // It comes unturned (yaw 0), so the model inside faces back down the corridor.
    GameObject& m = g.AddChild("Model");
    m.transform().SetLocalEulerAngles({0, 180, 0});
    GameObject& upper = m.AddChild("Upper");
    upper.transform().SetLocalPosition({0, 1.0f, 0});
    AddPart(upper, "Body", S::Capsule, pal::kWendigo, {0.55f, 1.5f, 0.4f}, {0, 0.3f, 0});
    for (int i = 0; i < 3; ++i)
        AddPart(upper, "Rib" + std::to_string(i), S::Box, pal::kBone, {0.5f, 0.04f, 0.02f},
                {0, 0.25f + 0.14f * static_cast<float>(i), 0.21f});
    GameObject& skull = upper.AddChild("Skull");
    skull.transform().SetLocalPosition({0, 1.25f, 0.1f});
    AddPart(skull, "Bone", S::Box, pal::kBone, {0.35f, 0.35f, 0.55f}, {});
    Eyes(skull, 0.05f, 0.28f, 0.08f, 0.09f, pal::kBlack, false);
    AddPart(skull, "AntlerL", S::Cylinder, pal::kAntler, {0.06f, 0.8f, 0.06f}, {-0.25f, 0.45f, -0.1f},
            {0, 0, 35});
    AddPart(skull, "AntlerR", S::Cylinder, pal::kAntler, {0.06f, 0.8f, 0.06f}, {0.25f, 0.45f, -0.1f},
            {0, 0, -35});
    AddPart(skull, "ProngL", S::Cylinder, pal::kAntler, {0.04f, 0.4f, 0.04f}, {-0.42f, 0.7f, -0.1f},
            {0, 0, -10});
    AddPart(skull, "ProngR", S::Cylinder, pal::kAntler, {0.04f, 0.4f, 0.04f}, {0.42f, 0.7f, -0.1f},
            {0, 0, 10});
    auto& armL = Limb(upper, "ArmL", S::Cylinder, pal::kWendigo, {0.09f, 1.5f, 0.09f}, {-0.38f, 0.3f, 0.05f},
                      {0, 0, -6});
    auto& armR = Limb(upper, "ArmR", S::Cylinder, pal::kWendigo, {0.09f, 1.5f, 0.09f}, {0.38f, 0.3f, 0.05f},
                      {0, 0, 6});
    auto& legL = Limb(m, "LegL", S::Cylinder, pal::kWendigo, {0.12f, 1.0f, 0.12f}, {-0.15f, 0.5f, 0});
    auto& legR = Limb(m, "LegR", S::Cylinder, pal::kWendigo, {0.12f, 1.0f, 0.12f}, {0.15f, 0.5f, 0});
    // Gait 0 strides upright, long arms swinging; gait 1 gallops on all fours, antlers first.
    Swing(r, kAny, legL, legR, 35, 0.6f, 0);
    Swing(r, kAny, armR, armL, 30, 0.6f, 0);
    Track(r, skull, kAny, C::RotZ, Wv::Sine, 8, 1.2f, 0, 0);
    Track(r, upper, kAny, C::RotX, Wv::Hold, 75, 1, 0, 1);
    Track(r, upper, kAny, C::PosY, Wv::Hold, -0.3f, 1, 0, 1);
    Track(r, upper, kAny, C::RotX, Wv::Sine, 8, 0.4f, 0, 1);
    Track(r, skull, kAny, C::RotX, Wv::Hold, -60, 1, 0, 1);
    Track(r, armL, kAny, C::RotX, Wv::Hold, -75, 1, 0, 1);
    Track(r, armR, kAny, C::RotX, Wv::Hold, -75, 1, 0, 1);
    Swing(r, kAny, armL, armR, 35, 0.4f, 1);
    Swing(r, kAny, legL, legR, 40, 0.4f, 1);
}

void Zubear(GameObject& g) {
    Rig r = Common(g, "Ghost", {1.8f, 2.4f, 1.2f});
    g.AddComponent<dl::Zubear>();
    auto& body = AddPart(g, "Body", S::Sphere, pal::kBear, {1.3f, 1.4f, 1.2f}, {0, 1.1f, 0});
    GameObject& head = g.AddChild("Head");
    head.transform().SetLocalPosition({0, 2.0f, 0.35f});
    AddPart(head, "Skull", S::Sphere, pal::kBear, {0.7f, 0.7f, 0.7f}, {});
    AddPart(head, "EarL", S::Sphere, pal::kBear, {0.22f, 0.22f, 0.12f}, {-0.25f, 0.35f, -0.05f});
    AddPart(head, "EarR", S::Sphere, pal::kBear, {0.22f, 0.22f, 0.12f}, {0.25f, 0.35f, -0.05f});
    AddPart(head, "Snout", S::Box, pal::kSpiderHair, {0.3f, 0.25f, 0.35f}, {0, -0.1f, 0.4f});
    for (int i = 0; i < 4; ++i)
        AddPart(head, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.06f, 0.14f, 0.06f},
                {-0.12f + 0.08f * static_cast<float>(i), -0.24f, 0.57f}, {180, 0, 0});
    Eyes(head, 0.1f, 0.31f, 0.15f, 0.08f, pal::kBlood, true);
    auto& armL =
        Limb(g, "ArmL", S::Cylinder, pal::kBear, {0.3f, 0.9f, 0.3f}, {-0.65f, 1.2f, 0.3f}, {-30, 0, 0});
    auto& armR =
        Limb(g, "ArmR", S::Cylinder, pal::kBear, {0.3f, 0.9f, 0.3f}, {0.65f, 1.2f, 0.3f}, {-30, 0, 0});
    auto& legL = Limb(g, "LegL", S::Cylinder, pal::kBear, {0.35f, 0.6f, 0.35f}, {-0.35f, 0.3f, 0});
    auto& legR = Limb(g, "LegR", S::Cylinder, pal::kBear, {0.35f, 0.6f, 0.35f}, {0.35f, 0.3f, 0});
    // Lumbers in on its hind legs, swiping with both paws, head low and roaring.
    Swing(r, kAny, legL, legR, 25, 0.7f);
    Track(r, armL, kAny, C::RotX, Wv::Sine, -45, 0.7f);
    Track(r, armR, kAny, C::RotX, Wv::Sine, -45, 0.7f, Mathf::PI);
    Track(r, body, kAny, C::RotZ, Wv::Sine, 6, 1.4f);
    Track(r, head, kAny, C::RotX, Wv::Sine, 10, 0.7f);
}

using Recipe = void (*)(GameObject&);
constexpr Recipe kRecipes[] = {Alien,      Banshee,  Cobra,    Drago,    Jawshark, Jeerachi,
                               Mum,        Nun,      Penywise, Sarancha, Scp196,   Sirenhead,
                               Slenderman, Tarantul, Titan,    Trex,     Wendigo,  Zubear};
static_assert(std::size(kRecipes) == kMonsterIds.size());

// How far the model's parts can reach from its place, for the near fade: worked out once the whole
// model and its clips are built, with room for the rounding of world positions far down the corridor.
void Seal(GameObject& g) {
    auto* clips = g.GetComponent<ClipPlayer>();
    auto* body = g.GetComponent<FadeBody>();
    if (!clips || !body) return;
    body->pose = clips;
    std::vector<MeshRenderer*> parts;
    g.GetComponentsInChildren(parts, true);
    float reach = 0;
    body->partReach.clear();
    body->partAxes.clear();
    for (const MeshRenderer* r : parts) {
        const float part = clips->Reach(r->transform(), r->offset);
        body->partReach.push_back(part + 0.05f);
        body->partAxes.push_back(clips->ReachAxes(r->transform(), r->offset) + Vector3{0.05f, 0.05f, 0.05f});
        reach = std::max(reach, part);
    }
    body->reach = reach + 0.05f;
}

// Templates live as long as the program: their identities key the pools of every run.
const std::vector<std::unique_ptr<Prefab>>& Templates() {
    static const std::vector<std::unique_ptr<Prefab>> all = [] {
        std::vector<std::unique_ptr<Prefab>> v;
        for (size_t i = 0; i < kMonsterIds.size(); ++i)
            v.push_back(std::make_unique<Prefab>(
                std::string(kMonsterIds[i]),
                [recipe = kRecipes[i]](GameObject& g) {
                    recipe(g);
                    Seal(g);
                },
                Vector3{}, Quaternion::Euler(0, 180, 0)));
        return v;
    }();
    return all;
}

}  // namespace

const Prefab* MonsterTemplate(std::string_view id) {
    const auto& all = Templates();
    for (size_t i = 0; i < kMonsterIds.size(); ++i)
        if (kMonsterIds[i] == id) return all[i].get();
    return nullptr;
}

std::vector<const Prefab*> MonsterTemplates() {
    std::vector<const Prefab*> out;
    for (const auto& p : Templates()) out.push_back(p.get());
    return out;
}

}  // namespace dl
