#include <string>
#include <vector>

#include "engine/Audio.h"
#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/slenderman/Slender.h"
#include "monsters/slenderman/SlenderSounds.h"

namespace dl::kinds {

static void Build(GameObject& g) {
    // Deep enough to take the runner it holds 0.85 ahead of: the arms that reach for it.
    Rig r = Common<Slender>(g, "FadeEnemy", {1.0f, 4.4f, 1.2f});
    g.GetComponent<AudioSource>()->clip = &clips::kSlenderStatic;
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

extern const MonsterKind kSlenderman{"slenderman", Rarity::Gold, 0, Build, clips::kSlenderSounds};

}  // namespace dl::kinds
