#include <string>
#include <vector>

#include "engine/Audio.h"
#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/slenderman/Slender.h"
#include "monsters/slenderman/SlenderSounds.h"

namespace dl::kinds {

// A figure too tall and too thin, in a dark suit: its face is skin and nothing else, two faint
// hollows where eyes should be; its arms hang to its knees, its fingers longer than hands.
enum : uint8_t { kCloth, kSkin, kShirt, kTie, kShoe, kNail, kTendril };

static void SculptSlender(sdf::Sculpt& s) {
    using D = sdf::Detail;
    for (float side : {-1.0f, 1.0f}) {
        auto at = [side](float x, float y, float z) { return Vector3{side * x, y, z}; };
        // Trouser legs with a crease of cloth, and narrow shoes.
        s.Cone(at(0.11f, 2.3f, 0), at(0.11f, 1.2f, 0.01f), 0.075f, 0.06f, kCloth, 0.05f)
            .Rough(D::Wrinkles, 0.004f, 9);
        s.Cone(at(0.11f, 1.2f, 0.01f), at(0.11f, 0.1f, 0), 0.06f, 0.05f, kCloth, 0.04f)
            .Rough(D::Wrinkles, 0.004f, 9);
        s.Ellipsoid(at(0.11f, 0.05f, 0.07f), {0.055f, 0.045f, 0.14f}, kShoe, 0.03f);
        // Arms in sleeves down to the knees, bare wrists, long fingers.
        s.Cone(at(0.32f, 3.66f, 0), at(0.35f, 2.45f, 0.02f), 0.05f, 0.04f, kCloth, 0.05f)
            .Rough(D::Wrinkles, 0.004f, 10);
        s.Cone(at(0.35f, 2.45f, 0.02f), at(0.38f, 1.32f, 0.03f), 0.04f, 0.035f, kCloth, 0.03f)
            .Rough(D::Wrinkles, 0.004f, 10);
        s.Cone(at(0.38f, 1.34f, 0.03f), at(0.385f, 1.2f, 0.03f), 0.022f, 0.02f, kSkin, 0.02f);
        s.Ellipsoid(at(0.385f, 1.12f, 0.03f), {0.028f, 0.07f, 0.014f}, kSkin, 0.02f);
        for (int f = 0; f < 4; ++f) {
            const float fz = 0.0f + 0.02f * static_cast<float>(f),
                        spread = 0.006f * static_cast<float>(f - 1);
            const Vector3 root = at(0.385f + spread, 1.06f, fz),
                          tip = at(0.39f + 2 * spread, 0.8f, fz + 0.03f);
            s.Cone(root, tip, 0.009f, 0.006f, kSkin, 0.008f);
            s.Cone(tip, tip + Vector3{0, -0.04f, 0.02f}, 0.006f, 0.002f, kNail, 0.004f);
        }
        // Faint hollows where eyes would be, and nothing in them.
        sdf::Piece hollow;
        hollow.kind = sdf::Piece::Kind::Ellipsoid;
        hollow.a = at(0.055f, 4.05f, 0.175f), hollow.radii = {0.045f, 0.028f, 0.03f}, hollow.blend = 0.04f;
        hollow.material = kSkin;
        s.Carve(hollow);
    }
    // Hips, a suit jacket, shoulders too square, a white shirt and a tie.
    s.Ellipsoid({0, 2.3f, 0}, {0.19f, 0.13f, 0.12f}, kCloth, 0.06f);
    s.Cone({0, 2.35f, 0}, {0, 3.45f, 0}, 0.11f, 0.12f, kCloth, 0.1f).Rough(D::Wrinkles, 0.004f, 8);
    s.Ellipsoid({0, 3.3f, 0}, {0.23f, 0.38f, 0.12f}, kCloth, 0.08f);
    s.Capsule({-0.3f, 3.64f, 0}, {0.3f, 3.64f, 0}, 0.075f, kCloth, 0.1f);
    s.Ellipsoid({0, 3.42f, 0.09f}, {0.075f, 0.24f, 0.05f}, kShirt, 0.01f);
    s.Cone({0, 3.58f, 0.13f}, {0, 3.1f, 0.13f}, 0.02f, 0.03f, kTie, 0.005f);
    s.Capsule({0, 3.62f, 0}, {0, 3.86f, 0.01f}, 0.055f, kSkin, 0.05f);
    // The head: smooth, a little long, a brow and a cheekbone under the skin and no more.
    s.Ellipsoid({0, 4.02f, 0.01f}, {0.14f, 0.2f, 0.15f}, kSkin, 0.04f);
    s.Ellipsoid({0, 4.09f, 0.06f}, {0.12f, 0.05f, 0.1f}, kSkin, 0.06f);
    s.Ellipsoid({0, 3.9f, 0.08f}, {0.08f, 0.06f, 0.07f}, kSkin, 0.08f);
    // Tendrils out of its back, thick at the root, whip-thin at the end.
    for (int i = 0; i < 4; ++i) {
        const Vector3 centre{-0.45f + 0.3f * static_cast<float>(i), 3.4f, -0.35f};
        const Quaternion q = Quaternion::Euler({-30, 0, -50 + 33 * static_cast<float>(i)});
        const Vector3 joint = centre + q * Vector3{0, 1, 0}, tip = centre - q * Vector3{0, 1, 0};
        const Vector3 mid = (joint + tip) * 0.5f + Vector3{0, 0.08f, -0.05f};
        s.Cone({0, 3.4f, -0.08f}, joint, 0.05f, 0.035f, kTendril, 0.06f).Rough(D::Wrinkles, 0.004f, 14);
        s.Cone(joint, mid, 0.035f, 0.022f, kTendril, 0.02f).Rough(D::Wrinkles, 0.004f, 14);
        s.Cone(mid, tip, 0.022f, 0.004f, kTendril, 0.02f);
    }
}

// Made at start-up, so that a window can sculpt it before the first one comes.
static art::Body gSlenderBody(SculptSlender,
                              {{pal::kSuit, 0.25f, 0, 0.12f, 0.02f},
                               {{0.86f, 0.85f, 0.82f, 1}, 0.7f, 0.12f, 0.04f, 0.05f},
                               {{0.8f, 0.8f, 0.78f, 1}, 0.3f, 0, 0.05f, 0.02f},
                               {pal::kBlood, 0.5f, 0, 0.1f, 0.02f},
                               {{0.03f, 0.03f, 0.03f, 1}, 0.9f, 0, 0, 0.1f},
                               {{0.25f, 0.22f, 0.22f, 1}, 0.6f, 0, 0, 0.1f},
                               {{0.05f, 0.05f, 0.06f, 1}, 0.6f, 0, 0.2f, 0.03f}},
                              {0.04f, 0.07f, 0.12f});

static void Build(GameObject& g) {
    // Deep enough to take the runner it holds 0.85 ahead of: the arms that reach for it.
    Rig r = Common<Slender>(g, "FadeEnemy", {1.0f, 4.4f, 1.2f});
    g.GetComponent<AudioSource>()->clip = &clips::kSlenderStatic;
    // Taller than the corridor is wide: sunk into the floor right ahead of the runner, its blank face
    // is still at eye level.
    Limb(g, "LegL", S::Cylinder, pal::kSuit, {0.13f, 2.3f, 0.13f}, {-0.11f, 1.15f, 0});
    Limb(g, "LegR", S::Cylinder, pal::kSuit, {0.13f, 2.3f, 0.13f}, {0.11f, 1.15f, 0});
    GameObject& torso = AddPart(g, "Torso", S::Box, pal::kSuit, {0.5f, 1.45f, 0.28f}, {0, 3.0f, 0});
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
    Sculpted(r, g, gSlenderBody, &torso);
}

extern const MonsterKind kSlenderman{"slenderman", Rarity::Gold, 0, Build, clips::kSlenderSounds};

}  // namespace dl::kinds
