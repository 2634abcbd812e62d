/*
 * Assembles the giant from boxes, gives it a separate voice component for its two clips, and sets
 * every limb, torso and head motion to one shared rhythm. The kind record at the end exposes Build
 * and the clip list.
 */
#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/titan/Titan.h"
#include "monsters/titan/TitanSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kSkin{0.5f, 0.36f, 0.3f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Titan>(g, "Ghost", {2.0f, 3.4f, 1.0f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kTitanSteps;
    voice->strike = &clips::kTitanBellow;
    voice->reach = 12;
    auto& legL = Limb(g, "LegL", S::Box, kSkin, {0.45f, 1.2f, 0.45f}, {-0.35f, 0.6f, 0});
    auto& legR = Limb(g, "LegR", S::Box, kSkin, {0.45f, 1.2f, 0.45f}, {0.35f, 0.6f, 0});
    auto& torso = AddPart(g, "Torso", S::Box, kSkin, {1.5f, 1.6f, 0.8f}, {0, 2.0f, 0});
    auto& head = AddPart(g, "Head", S::Box, kSkin, {0.6f, 0.6f, 0.6f}, {0, 3.1f, 0.05f});
    // Head parts are placed from the head's centre: its half depth is 0.3, so 0.31 sets them just
    // proud of the face.
    Eyes(head, 0.05f, 0.31f, 0.14f, 0.1f, pal::kEyeGlow, true);
    AddPart(head, "Mouth", S::Box, pal::kBlood, {0.35f, 0.1f, 0.02f}, {0, -0.18f, 0.31f});
    auto& armL = Limb(g, "ArmL", S::Box, kSkin, {0.4f, 1.8f, 0.4f}, {-0.98f, 1.9f, 0});
    auto& armR = Limb(g, "ArmR", S::Box, kSkin, {0.4f, 1.8f, 0.4f}, {0.98f, 1.9f, 0});
    // Heavy strides that shake the corridor, the torso rolling with each step.
    Swing(r, kAny, legL, legR, 28, 0.9f);
    // The 0.9 here and in the other tracks equals the seconds between footfalls in MakeTitanSteps;
    // change them together.
    Swing(r, kAny, armR, armL, 22, 0.9f);
    Track(r, torso, kAny, C::RotZ, Wv::Sine, 4, 0.9f);
    // Opposite in sign to the torso's roll, so the head tips against it.
    Track(r, head, kAny, C::RotZ, Wv::Sine, -5, 0.9f);
}

extern const MonsterKind kTitan{"titan", Rarity::Gold, 80, Build, clips::kTitanSounds};

}  // namespace dl::kinds
