/*
 * Assembles the nun from primitive parts, hooks up her two clips and poses each form with tracks
 * on the same few parts. The last argument of a track is the form it applies to, matched to the
 * type that Nun draws when enabled, so a new form needs changes in both places.
 */
#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/nun/Nun.h"
#include "monsters/nun/NunSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kRobe{0.06f, 0.06f, 0.07f, 1}, kFace{0.88f, 0.84f, 0.8f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Nun>(g, "Ghost", {1.0f, 2.1f, 0.9f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kNunChant;
    voice->strike = &clips::kNunWhisper;
    // No animation event here calls Strike(); the voice is given a reach instead.
    voice->reach = 7;
    auto& robe = AddPart(g, "Robe", S::Cone, kRobe, {0.9f, 1.7f, 0.8f}, {0, 0.85f, 0});
    GameObject& head = Pivot(g, "Head", {0, 1.6f, 0});
    AddPart(head, "Veil", S::Box, kRobe, {0.5f, 0.6f, 0.35f}, {0, 0.2f, -0.08f});
    AddPart(head, "Face", S::Sphere, kFace, {0.34f, 0.4f, 0.3f}, {0, 0.16f, 0.05f});
    Eyes(head, 0.2f, 0.19f, 0.07f, 0.07f, pal::kBlack, false);
    auto& mouth = AddPart(head, "Mouth", S::Box, pal::kBlood, {0.12f, 0.05f, 0.02f}, {0, 0.06f, 0.2f});
    AddPart(g, "Collar", S::Torus, kFace, {0.5f, 0.08f, 0.5f}, {0, 1.55f, 0});
    auto& armL = Limb(g, "ArmL", S::Cylinder, kRobe, {0.1f, 0.8f, 0.1f}, {-0.3f, 1.1f, 0.05f}, {0, 0, -8});
    auto& armR = Limb(g, "ArmR", S::Cylinder, kRobe, {0.1f, 0.8f, 0.1f}, {0.3f, 1.1f, 0.05f}, {0, 0, 8});
    // Four forms: 0 bows its head and prays, 1 stands with the head wrenched sideways, 2 floats with
    // its arms spread, 3 walks at the runner, mouth gaping.
    Track(r, head, kAny, C::RotX, Wv::Hold, 30, 1, 0, 0);
    Track(r, armL, kAny, C::RotX, Wv::Hold, -70, 1, 0, 0);
    Track(r, armR, kAny, C::RotX, Wv::Hold, -70, 1, 0, 0);
    Track(r, head, kAny, C::RotZ, Wv::Hold, 75, 1, 0, 1);
    // Adds to the held 75 degrees of the same form, so the wrenched head trembles between 69 and
    // 81.
    Track(r, head, kAny, C::RotZ, Wv::Sine, 6, 0.15f, 0, 1);
    Track(r, robe, kAny, C::PosY, Wv::Sine, 0.15f, 2.0f, 0, 2);
    Track(r, armL, kAny, C::RotZ, Wv::Hold, -80, 1, 0, 2);
    Track(r, armR, kAny, C::RotZ, Wv::Hold, 80, 1, 0, 2);
    // Same height and period as the robe's bob, so head and robe rise and fall together.
    Track(r, head, kAny, C::PosY, Wv::Sine, 0.15f, 2.0f, 0, 2);
    Swing(r, kAny, armL, armR, 25, 1.0f, 3);
    Track(r, robe, kAny, C::RotZ, Wv::Sine, 5, 1.0f, 0, 3);
    // A scale track adds to the resting scale of 1, so 1.5 makes the mouth 2.5 times its size.
    Track(r, mouth, kAny, C::Scale, Wv::Hold, 1.5f, 1, 0, 3);
}

extern const MonsterKind kNun{"nun", Rarity::Silver, 60, Build, clips::kNunSounds};

}  // namespace dl::kinds
