/*
 * Builds the mum with its lamp and tracks, and registers it as a monster kind. Mum looks for a
 * Light among its children and uses it without a check, so the lamp is a required part. The r.move
 * tracks sway it while it stands; the r.attack ones belong to the lunge, when Mum sets the
 * animator's attack number.
 */
#include <string>

#include "engine/Render.h"
#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/mum/Mum.h"
#include "monsters/mum/MumSounds.h"

namespace dl::kinds {

constexpr Color kBandage{0.8f, 0.74f, 0.58f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Mum>(g, "FadeEnemy", {1.0f, 2.1f, 0.8f});
    auto* mum = g.GetComponent<Mum>();
    // Mum::Update asks for clips 1 and 2 by index, so slot 0 must be filled to keep them in place,
    // though it is not asked for.
    mum->clips = {&clips::kMumFlash, &clips::kMumFlash, &clips::kMumScream};
    AddPart(g, "Body", S::Capsule, kBandage, {0.6f, 1.3f, 0.45f}, {0, 0.95f, 0});
    auto& head = AddPart(g, "Head", S::Sphere, kBandage, {0.42f, 0.46f, 0.42f}, {0, 1.8f, 0});
    // Three bands at heights 0.6, 0.95 and 1.3, tilted -8, 8 and -8 degrees so they cross the body
    // unevenly.
    for (int k = 0; k < 3; ++k)
        AddPart(g, "Wrap" + std::to_string(k), S::Box, pal::kBone, {0.64f, 0.05f, 0.5f},
                {0, 0.6f + 0.35f * static_cast<float>(k), 0}, {0, 0, k % 2 ? 8.0f : -8.0f});
    // The arm is 0.8 long and centred 0.4 ahead of this pivot, so its near end sits at the
    // shoulder and it swings from there.
    GameObject& armL = Pivot(g, "ArmL", {-0.3f, 1.4f, 0});
    AddPart(armL, "Arm", S::Cylinder, kBandage, {0.14f, 0.8f, 0.14f}, {0, 0, 0.4f}, {90, 0, 0});
    GameObject& armR = Pivot(g, "ArmR", {0.3f, 1.4f, 0});
    AddPart(armR, "Arm", S::Cylinder, kBandage, {0.14f, 0.8f, 0.14f}, {0, 0, 0.4f}, {90, 0, 0});
    Eyes(head, 0.05f, 0.19f, 0.08f, 0.07f, pal::kBlood, true);
    AddPart(head, "Mouth", S::Sphere, pal::kBlack, {0.1f, 0.12f, 0.04f}, {0, -0.1f, 0.2f});
    // The light its scare flashes: a lamp overhead until the last flash puts it on the face.
    GameObject& lamp = Pivot(g, "Flash", {0, 2.9f, 1.2f});
    // The last flash moves this lamp to height 1.8, the same as the head's above; if the head is
    // moved, that position in Mum::Update has to follow.
    auto* light = lamp.AddComponent<Light>();
    light->color = {1.0f, 0.9f, 0.75f, 1};
    light->intensity = 1.1f;
    light->range = 6;
    // Stands swaying, arms out; the attack is a lurch with the arms clawing and the head thrown about.
    Track(r, g.transform().Find("Body")->gameObject(), r.move, C::RotZ, Wv::Sine, 4, 2.0f);
    Track(r, head, r.move, C::RotZ, Wv::Sine, 12, 2.0f, 1);
    Track(r, armL, r.attack, C::RotX, Wv::Sine, 35, 0.3f);
    // The opposite sign to the left arm's makes them claw in turn, one up as the other comes down.
    Track(r, armR, r.attack, C::RotX, Wv::Sine, -35, 0.3f);
    Track(r, head, r.attack, C::RotX, Wv::Ease, -30, 0.15f);
    Track(r, head, r.attack, C::RotZ, Wv::Sine, 25, 0.25f);
}

extern const MonsterKind kMum{"mum", Rarity::Gold, 0, Build, clips::kMumSounds};

}  // namespace dl::kinds
