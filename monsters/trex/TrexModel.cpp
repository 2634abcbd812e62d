/*
 * Builds the trex from primitive shapes and describes it as a monster kind. Build fills the object
 * it is given in three steps: the common rig and voice, then the parts, then the motion. The order
 * matters, since the motion tracks refer to the limbs and pivots made before them. The jaw hangs
 * from the head's pivot, so a turn of the head carries both rows of teeth.
 */
#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/trex/Trex.h"
#include "monsters/trex/TrexSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kHide{0.3f, 0.42f, 0.22f, 1}, kBelly{0.6f, 0.58f, 0.4f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Trex>(g, "Ghost", {1.6f, 3.0f, 1.0f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kTrexSteps;
    voice->strike = &clips::kTrexRoar;
    voice->reach = 12;
    AddPart(g, "Body", S::Capsule, kHide, {1.1f, 2.4f, 1.1f}, {0, 1.9f, -0.3f}, {65, 0, 0});
    AddPart(g, "Belly", S::Capsule, kBelly, {0.8f, 1.6f, 0.6f}, {0, 1.75f, 0.05f}, {50, 0, 0});
    // A head as long as a man is tall, carried forward, jaws hanging open on two rows of teeth.
    GameObject& head = Pivot(g, "Head", {0, 2.75f, 0.55f});
    AddPart(head, "Skull", S::Box, kHide, {0.7f, 0.55f, 1.2f}, {0, 0.15f, 0.45f});
    AddPart(head, "Brow", S::Box, kHide, {0.78f, 0.14f, 0.35f}, {0, 0.42f, 0.3f});
    Eyes(head, 0.3f, 0.5f, 0.3f, 0.09f, pal::kEyeGlow, true);
    // The skull's underside lies at 0.15 - 0.55 / 2 = -0.125 and the gum spans -0.155 to -0.105,
    // so a strip 0.03 high shows below the skull.
    AddPart(head, "Gum", S::Box, pal::kBlood, {0.62f, 0.05f, 1.05f}, {0, -0.13f, 0.5f});
    for (int i = 0; i < 4; ++i)
        AddPart(head, "Fang" + std::to_string(i), S::Cone, pal::kBone, {0.08f, 0.2f, 0.08f},
                {-0.24f + 0.16f * static_cast<float>(i), -0.22f, 1.0f}, {180, 0, 0});
    GameObject& jaw = Pivot(head, "Jaw", {0, -0.2f, 0.0f});
    AddPart(jaw, "Mandible", S::Box, kHide, {0.6f, 0.18f, 1.0f}, {0, -0.1f, 0.45f});
    AddPart(jaw, "Tongue", S::Box, pal::kBlood, {0.5f, 0.04f, 0.9f}, {0, 0.01f, 0.45f});
    // These stand at x -0.18, 0 and 0.18, in the gaps between the fangs at -0.24, -0.08, 0.08 and
    // 0.24.
    for (int i = 0; i < 3; ++i)
        AddPart(jaw, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.07f, 0.15f, 0.07f},
                {-0.18f + 0.18f * static_cast<float>(i), 0.08f, 0.88f});
    auto& armL =
        Limb(g, "ArmL", S::Cylinder, kHide, {0.09f, 0.45f, 0.09f}, {-0.35f, 1.9f, 0.65f}, {60, 0, 0});
    auto& armR = Limb(g, "ArmR", S::Cylinder, kHide, {0.09f, 0.45f, 0.09f}, {0.35f, 1.9f, 0.65f}, {60, 0, 0});
    auto& legL = Limb(g, "LegL", S::Box, kHide, {0.42f, 1.4f, 0.6f}, {-0.45f, 0.7f, -0.2f});
    auto& legR = Limb(g, "LegR", S::Box, kHide, {0.42f, 1.4f, 0.6f}, {0.45f, 0.7f, -0.2f});
    // At -90 the cone would lie level, pointing backwards; ten degrees more dip its tip towards
    // the floor.
    auto& tail = AddPart(g, "Tail", S::Cone, kHide, {0.7f, 2.4f, 0.7f}, {0, 1.5f, -2.0f}, {-100, 0, 0});
    // Stomps in with its jaws working and its head swinging; the little arms claw the air.
    Swing(r, kAny, legL, legR, 30, 0.7f);
    // The timings 0.35, 0.7 and 1.4 double from one to the next, so arms, stride and tail keep
    // step instead of drifting apart.
    Swing(r, kAny, armL, armR, 25, 0.35f);
    Track(r, jaw, kAny, C::RotX, Wv::Sine, 15, 0.7f);
    Track(r, jaw, kAny, C::RotX, Wv::Hold, 28);
    Track(r, head, kAny, C::RotY, Wv::Sine, 15, 1.4f);
    Track(r, head, kAny, C::RotX, Wv::Sine, 8, 0.7f);
    Track(r, tail, kAny, C::RotZ, Wv::Sine, 15, 1.4f);
}

extern const MonsterKind kTrex{"trex", Rarity::Gold, 80, Build, clips::kTrexSounds};

}  // namespace dl::kinds
