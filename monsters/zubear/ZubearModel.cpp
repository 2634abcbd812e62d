/*
 * Assembles the zubear from primitive shapes and describes it as a monster kind. Build attaches
 * the voice, makes the parts, then sets tracks on the references it kept. Head and limbs hang from
 * the root rather than from the body, so the body's roll leaves them where they are.
 */
#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/zubear/Zubear.h"
#include "monsters/zubear/ZubearSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kFur{0.36f, 0.22f, 0.12f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Zubear>(g, "Ghost", {1.8f, 2.4f, 1.2f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kZubearHuff;
    voice->strike = &clips::kZubearRoar;
    voice->reach = 8;
    auto& body = AddPart(g, "Body", S::Sphere, kFur, {1.3f, 1.4f, 1.2f}, {0, 1.1f, 0});
    GameObject& head = Pivot(g, "Head", {0, 2.0f, 0.35f});
    AddPart(head, "Skull", S::Sphere, kFur, {0.7f, 0.7f, 0.7f}, {});
    AddPart(head, "EarL", S::Sphere, kFur, {0.22f, 0.22f, 0.12f}, {-0.25f, 0.35f, -0.05f});
    AddPart(head, "EarR", S::Sphere, kFur, {0.22f, 0.22f, 0.12f}, {0.25f, 0.35f, -0.05f});
    AddPart(head, "Snout", S::Box, pal::kSpiderHair, {0.3f, 0.25f, 0.35f}, {0, -0.1f, 0.4f});
    // The teeth stand at x -0.12, -0.04, 0.04 and 0.12, inside the snout's half width of 0.15; the
    // half turn about X points them down.
    for (int i = 0; i < 4; ++i)
        AddPart(head, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.06f, 0.14f, 0.06f},
                {-0.12f + 0.08f * static_cast<float>(i), -0.24f, 0.57f}, {180, 0, 0});
    Eyes(head, 0.1f, 0.31f, 0.15f, 0.08f, pal::kBlood, true);
    auto& armL = Limb(g, "ArmL", S::Cylinder, kFur, {0.3f, 0.9f, 0.3f}, {-0.65f, 1.2f, 0.3f}, {-30, 0, 0});
    auto& armR = Limb(g, "ArmR", S::Cylinder, kFur, {0.3f, 0.9f, 0.3f}, {0.65f, 1.2f, 0.3f}, {-30, 0, 0});
    auto& legL = Limb(g, "LegL", S::Cylinder, kFur, {0.35f, 0.6f, 0.35f}, {-0.35f, 0.3f, 0});
    auto& legR = Limb(g, "LegR", S::Cylinder, kFur, {0.35f, 0.6f, 0.35f}, {0.35f, 0.3f, 0});
    // Lumbers in on its hind legs, swiping with both paws, head low and roaring.
    Swing(r, kAny, legL, legR, 25, 0.7f);
    Track(r, armL, kAny, C::RotX, Wv::Sine, -45, 0.7f);
    // A phase of PI negates the sine, so the paws take turns: when one arm is at -45 the other is
    // at +45. Without it both would swipe together.
    Track(r, armR, kAny, C::RotX, Wv::Sine, -45, 0.7f, Mathf::PI);
    Track(r, body, kAny, C::RotZ, Wv::Sine, 6, 1.4f);
    Track(r, head, kAny, C::RotX, Wv::Sine, 10, 0.7f);
}

extern const MonsterKind kZubear{"zubear", Rarity::Silver, 60, Build, clips::kZubearSounds};

}  // namespace dl::kinds
