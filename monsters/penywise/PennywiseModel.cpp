#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/penywise/Pennywise.h"
#include "monsters/penywise/PennywiseSounds.h"

namespace dl::kinds {

constexpr Color kCostume{0.86f, 0.86f, 0.82f, 1}, kHair{0.95f, 0.3f, 0.05f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Pennywise>(g, "Ghost", {1.2f, 2.3f, 0.8f});
    auto* clown = g.GetComponent<Pennywise>();
    clown->clips = {&clips::kClownWalk, &clips::kClownLaugh, &clips::kClownScream};
    AddPart(g, "Body", S::Capsule, kCostume, {0.7f, 1.3f, 0.5f}, {0, 0.9f, 0});
    AddPart(g, "Ruff", S::Torus, pal::kPale, {0.75f, 0.15f, 0.75f}, {0, 1.55f, 0});
    GameObject& head = Pivot(g, "Head", {0, 1.75f, 0});
    AddPart(head, "Face", S::Sphere, pal::kPale, {0.5f, 0.58f, 0.5f}, {0, 0.17f, 0});
    AddPart(head, "HairL", S::Sphere, kHair, {0.32f, 0.32f, 0.32f}, {-0.3f, 0.27f, -0.05f});
    AddPart(head, "HairR", S::Sphere, kHair, {0.32f, 0.32f, 0.32f}, {0.3f, 0.27f, -0.05f});
    AddPart(head, "Nose", S::Sphere, pal::kBlood, {0.12f, 0.12f, 0.12f}, {0, 0.15f, 0.26f});
    auto& grin = AddPart(head, "Grin", S::Box, pal::kBlood, {0.3f, 0.05f, 0.03f}, {0, 0.02f, 0.24f});
    Eyes(head, 0.25f, 0.22f, 0.1f, 0.08f, pal::kEyeGlow, true);
    for (int i = 0; i < 3; ++i)
        AddPart(g, "Button" + std::to_string(i), S::Sphere, pal::kBlood, {0.08f, 0.08f, 0.04f},
                {0, 0.75f + 0.22f * static_cast<float>(i), 0.26f});
    auto& armL = Limb(g, "ArmL", S::Cylinder, kCostume, {0.12f, 0.8f, 0.12f}, {-0.42f, 1.1f, 0}, {0, 0, -10});
    GameObject& armR = Pivot(g, "ArmR", {0.42f, 1.5f, 0});
    AddPart(armR, "Sleeve", S::Cylinder, kCostume, {0.12f, 0.8f, 0.12f}, {0, -0.4f, 0});
    AddPart(armR, "String", S::Cylinder, pal::kPale, {0.01f, 1.0f, 0.01f}, {0.1f, 0.1f, 0.1f});
    auto& balloon =
        AddPart(armR, "Balloon", S::Sphere, pal::kBlood, {0.45f, 0.55f, 0.45f}, {0.1f, 0.85f, 0.1f});
    auto& legL = Limb(g, "LegL", S::Cylinder, kCostume, {0.16f, 0.6f, 0.16f}, {-0.18f, 0.3f, 0});
    auto& legR = Limb(g, "LegR", S::Cylinder, kCostume, {0.16f, 0.6f, 0.16f}, {0.18f, 0.3f, 0});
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

extern const MonsterKind kPenywise{"penywise", Rarity::Gold, 100, Build, clips::kPennywiseSounds};

}  // namespace dl::kinds
