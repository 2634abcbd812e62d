/*
 * Assembles the siren-headed figure from simple shapes, hands its behaviour the two clips, and
 * sets the looping motions that play in any state. Build is the entry point, reached through the
 * kind record at the end, which also carries the clip list.
 */
#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/sirenhead/Sirenhead.h"
#include "monsters/sirenhead/SirenheadSounds.h"

namespace dl::kinds {

constexpr Color kBody{0.4f, 0.32f, 0.25f, 1}, kHorn{0.55f, 0.55f, 0.58f, 1};

static void Build(GameObject& g) {
    // Deep enough to reach the standing runner from the 1.4 ahead where it shows itself: its arms.
    Rig r = Common<Sirenhead>(g, "FadeEnemy", {1.2f, 4.2f, 2.4f});
    auto* siren = g.GetComponent<Sirenhead>();
    // The order is fixed by Sirenhead, which plays index 0 on enable and index 1 at the reveal.
    siren->clips = {&clips::kSirenCall, &clips::kSirenReveal};
    auto& legL = Limb(g, "LegL", S::Cylinder, kBody, {0.16f, 1.6f, 0.16f}, {-0.2f, 0.8f, 0});
    auto& legR = Limb(g, "LegR", S::Cylinder, kBody, {0.16f, 1.6f, 0.16f}, {0.2f, 0.8f, 0});
    AddPart(g, "Body", S::Cylinder, kBody, {0.38f, 1.6f, 0.32f}, {0, 2.4f, 0});
    auto& armL = Limb(g, "ArmL", S::Cylinder, kBody, {0.09f, 2.2f, 0.09f}, {-0.32f, 2.2f, 0}, {0, 0, -4});
    auto& armR = Limb(g, "ArmR", S::Cylinder, kBody, {0.09f, 2.2f, 0.09f}, {0.32f, 2.2f, 0}, {0, 0, 4});
    // A bare pivot, so that the neck, horns and mouths hung on it all turn with the one scanning
    // track below.
    GameObject& head = Pivot(g, "Head", {0, 3.2f, 0});
    AddPart(head, "Neck", S::Cylinder, kBody, {0.1f, 0.5f, 0.1f}, {0, 0.25f, 0});
    AddPart(head, "SirenL", S::Cylinder, kHorn, {0.3f, 0.6f, 0.3f}, {-0.25f, 0.65f, 0.1f}, {90, -25, 0});
    AddPart(head, "SirenR", S::Cylinder, kHorn, {0.3f, 0.6f, 0.3f}, {0.25f, 0.65f, 0.1f}, {90, 25, 0});
    auto& mouthL =
        AddPart(head, "HornL", S::Sphere, pal::kBlack, {0.22f, 0.22f, 0.05f}, {-0.36f, 0.65f, 0.38f});
    auto& mouthR =
        AddPart(head, "HornR", S::Sphere, pal::kBlack, {0.22f, 0.22f, 0.05f}, {0.36f, 0.65f, 0.38f});
    // Creeps in slow, long strides, its siren head scanning; once revealed it leans in and blares.
    Swing(r, kAny, legL, legR, 12, 2.4f);
    // Right arm first, the reverse of the legs, so each arm swings with the opposite leg.
    Swing(r, kAny, armR, armL, 8, 2.4f);
    Track(r, head, kAny, C::RotY, Wv::Sine, 25, 3.0f);
    Track(r, mouthL, kAny, C::Scale, Wv::Sine, 0.3f, 0.3f);
    // The phase of 1.5 radians, about a quarter cycle, keeps the two mouths from pulsing together.
    Track(r, mouthR, kAny, C::Scale, Wv::Sine, 0.3f, 0.3f, 1.5f);
}

extern const MonsterKind kSirenhead{"sirenhead", Rarity::Gold, 0, Build, clips::kSirenheadSounds};

}  // namespace dl::kinds
