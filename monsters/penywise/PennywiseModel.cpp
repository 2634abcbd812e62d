#include <cmath>
#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/penywise/Pennywise.h"
#include "monsters/penywise/PennywiseSounds.h"

namespace dl::kinds {

constexpr Color kCostume{0.86f, 0.86f, 0.82f, 1}, kHair{0.95f, 0.3f, 0.05f, 1};

// A clown in a soiled costume and a frilled ruff: chalk skin, a high bald forehead with the paint
// running up from the eyes, tufts of orange hair, a red nose and a grin cut too wide, full of teeth.
enum : uint8_t { kCloth, kRuff, kSkin, kPaint, kEye, kMouth, kTooth, kTuft, kGlove, kRubber, kShoe, kShadow };

static void SculptClown(sdf::Sculpt& s) {
    using D = sdf::Detail;
    auto carve = [&](Vector3 a, Vector3 b, float r, uint8_t material, float blend) {
        sdf::Piece p;
        p.a = a, p.b = b, p.ra = p.rb = r, p.material = material, p.blend = blend;
        s.Carve(p);
    };
    // The costume, baggy and creased, with pom-pom buttons.
    s.Ellipsoid({0, 0.95f, 0}, {0.27f, 0.42f, 0.22f}, kCloth).Rough(D::Wrinkles, 0.012f, 7);
    for (int i = 0; i < 3; ++i)
        s.Ellipsoid({0, 0.75f + 0.22f * static_cast<float>(i), 0.235f}, {0.045f, 0.045f, 0.035f}, kPaint,
                    0.01f)
            .Rough(D::Fur, 0.01f, 40);
    // A frilled ruff round the neck.
    for (int i = 0; i < 14; ++i) {
        const float a = 2 * Mathf::PI * static_cast<float>(i) / 14;
        s.Ellipsoid({0.27f * std::sin(a), 1.55f, 0.27f * std::cos(a)}, {0.1f, 0.06f, 0.1f}, kRuff, 0.04f,
                    {0, a * Mathf::Rad2Deg, 20});
    }
    s.Capsule({0, 1.5f, 0}, {0, 1.74f, 0.01f}, 0.08f, kSkin, 0.05f);
    // The head: a high bald dome, a heavy brow.
    s.Ellipsoid({0, 1.94f, 0.01f}, {0.21f, 0.25f, 0.21f}, kSkin, 0.04f);
    s.Ellipsoid({0, 2.06f, 0.02f}, {0.2f, 0.17f, 0.19f}, kSkin, 0.08f);
    s.Ellipsoid({0, 2.0f, 0.15f}, {0.15f, 0.035f, 0.06f}, kSkin, 0.05f);
    s.Ellipsoid({0, 1.82f, 0.12f}, {0.14f, 0.09f, 0.1f}, kSkin, 0.08f);
    for (float side : {-1.0f, 1.0f}) {
        auto at = [side](float x, float y, float z) { return Vector3{side * x, y, z}; };
        // Sunk, shadowed eyes that glow, the paint running up over the brow from each.
        sdf::Piece socket;
        socket.kind = sdf::Piece::Kind::Ellipsoid;
        socket.a = at(0.085f, 1.96f, 0.2f), socket.radii = {0.05f, 0.04f, 0.04f}, socket.blend = 0.02f;
        socket.material = kShadow;
        s.Carve(socket);
        s.Ellipsoid(at(0.085f, 1.96f, 0.185f), {0.03f, 0.026f, 0.02f}, kEye, 0);
        s.Capsule(at(0.09f, 2.0f, 0.19f), at(0.12f, 2.18f, 0.14f), 0.016f, kPaint, 0.004f);
        s.Capsule(at(0.085f, 1.92f, 0.205f), at(0.1f, 1.86f, 0.19f), 0.012f, kPaint, 0.004f);
        // Tufts of orange hair over the ears.
        s.Ellipsoid(at(0.26f, 2.0f, -0.05f), {0.14f, 0.15f, 0.15f}, kTuft, 0.03f).Rough(D::Fur, 0.06f, 14);
        // Puffed sleeves, gloved hands.
        const Vector3 shoulder = side < 0 ? Vector3{-0.35f, 1.49f, 0} : Vector3{0.42f, 1.5f, 0};
        // The hands end where the arm does, clear of the legs: they go where the arm goes.
        const Vector3 wrist = side < 0 ? Vector3{-0.47f, 0.86f, 0} : Vector3{0.42f, 0.86f, 0};
        s.Cone(shoulder, wrist, 0.07f, 0.055f, kCloth, 0.03f).Rough(D::Wrinkles, 0.008f, 9);
        s.Ellipsoid(wrist + Vector3{0, -0.06f, 0.02f}, {0.055f, 0.065f, 0.035f}, kGlove, 0.03f);
        for (int f = 0; f < 4; ++f) {
            const Vector3 root = wrist + Vector3{-0.03f + 0.02f * static_cast<float>(f), -0.1f, 0.03f};
            s.Cone(root, root + Vector3{0, -0.07f, 0.02f}, 0.016f, 0.013f, kGlove, 0.01f);
        }
        // Baggy trouser legs and long shoes.
        s.Cone(at(0.18f, 0.62f, 0), at(0.18f, 0.1f, 0.01f), 0.12f, 0.09f, kCloth, 0.06f)
            .Rough(D::Wrinkles, 0.01f, 8);
        s.Ellipsoid(at(0.18f, 0.06f, 0.1f), {0.1f, 0.07f, 0.21f}, kShoe, 0.04f);
    }
    // A red nose, red lips round a grin cut too wide, and teeth all along it.
    s.Ellipsoid({0, 1.88f, 0.245f}, {0.055f, 0.05f, 0.05f}, kRubber, 0.01f);
    const Vector3 grin[] = {
        {-0.16f, 1.83f, 0.17f}, {-0.07f, 1.77f, 0.23f}, {0.07f, 1.77f, 0.23f}, {0.16f, 1.83f, 0.17f}};
    for (int i = 0; i < 3; ++i) s.Capsule(grin[i], grin[i + 1], 0.04f, kPaint, 0.02f);
    for (int i = 0; i < 3; ++i)
        carve(grin[i] + Vector3{0, 0, 0.01f}, grin[i + 1] + Vector3{0, 0, 0.01f}, 0.022f, kMouth, 0.01f);
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 8, x = -0.13f + 0.26f * t;
        const float y = 1.77f + 0.05f * (2 * t - 1) * (2 * t - 1),
                    z = 0.235f - 0.06f * (2 * t - 1) * (2 * t - 1);
        s.Cone({x, y + 0.02f, z}, {x, y - 0.005f, z + 0.004f}, 0.011f, 0.002f, kTooth, 0.004f);
        s.Cone({x + 0.014f, y - 0.02f, z}, {x + 0.014f, y + 0.003f, z + 0.004f}, 0.01f, 0.002f, kTooth,
               0.004f);
    }
    // The red balloon on its string.
    s.Capsule({0.52f, 1.1f, 0.1f}, {0.52f, 2.1f, 0.1f}, 0.006f, kRuff, 0);
    s.Cone({0.52f, 2.08f, 0.1f}, {0.52f, 2.13f, 0.1f}, 0.01f, 0.03f, kRubber, 0.01f);
    s.Ellipsoid({0.52f, 2.36f, 0.1f}, {0.21f, 0.26f, 0.21f}, kRubber, 0.04f);
}

// Made at start-up, so that a window can sculpt it before the first one comes.
static art::Body gClownBody(SculptClown,
                            {{{0.7f, 0.69f, 0.64f, 1}, 0.15f, 0, 0.22f, 0.05f},
                             {{0.82f, 0.8f, 0.74f, 1}, 0.2f, 0, 0.15f, 0.03f},
                             {{0.9f, 0.89f, 0.86f, 1}, 0.45f, 0.05f, 0.05f, 0.04f},
                             {pal::kBlood, 0.6f, 0, 0.1f, 0.02f},
                             {pal::kEyeGlow, 1.0f, 1.0f, 0, 0.1f},
                             {{0.12f, 0.01f, 0.01f, 1}, 0.6f, 0, 0, 0.1f},
                             {{0.85f, 0.78f, 0.55f, 1}, 0.8f, 0, 0.1f, 0.01f},
                             {kHair, 0.1f, 0, 0.3f, 0.02f},
                             {{0.92f, 0.92f, 0.9f, 1}, 0.3f, 0, 0.05f, 0.04f},
                             {{0.75f, 0.03f, 0.03f, 1}, 1.0f, 0, 0.04f, 0.1f},
                             {{0.5f, 0.1f, 0.06f, 1}, 0.7f, 0, 0.1f, 0.05f},
                             {{0.2f, 0.12f, 0.18f, 1}, 0.2f, 0, 0.1f, 0.03f}},
                            {0.036f, 0.06f, 0.1f});

static void Build(GameObject& g) {
    Rig r = Common<Pennywise>(g, "Ghost", {1.2f, 2.3f, 0.8f});
    auto* clown = g.GetComponent<Pennywise>();
    clown->clips = {&clips::kClownWalk, &clips::kClownLaugh, &clips::kClownScream};
    GameObject& body = AddPart(g, "Body", S::Capsule, kCostume, {0.7f, 1.3f, 0.5f}, {0, 0.9f, 0});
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
    Sculpted(r, g, gClownBody, &body);
}

extern const MonsterKind kPenywise{"penywise", Rarity::Gold, 100, Build, clips::kPennywiseSounds};

}  // namespace dl::kinds
