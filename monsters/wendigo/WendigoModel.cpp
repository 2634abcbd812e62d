#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/wendigo/Wendigo.h"
#include "monsters/wendigo/WendigoSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kHide{0.25f, 0.17f, 0.12f, 1}, kAntler{0.72f, 0.66f, 0.55f, 1};

// A starved giant: skin drawn over ribs and knuckles, a deer's skull for a head with a light far
// back in its sockets, antlers branching wide, arms hanging past its knees to long claws.
enum : uint8_t { kSkin, kSkull, kSocket, kEye, kTooth, kClaw, kMane };

static void SculptWendigo(sdf::Sculpt& s) {
    using D = sdf::Detail;
    // Hips, a pinched belly, and a ribcage the skin is stretched over.
    s.Ellipsoid({0, 1.0f, 0}, {0.19f, 0.13f, 0.12f}, kSkin);
    s.Cone({0, 1.05f, 0}, {0, 1.45f, 0.0f}, 0.11f, 0.1f, kSkin, 0.1f).Rough(D::Wrinkles, 0.008f, 14);
    s.Ellipsoid({0, 1.62f, 0.02f}, {0.23f, 0.3f, 0.16f}, kSkin, 0.08f).Rough(D::Ribs, 0.014f, 13);
    s.Capsule({-0.42f, 1.97f, 0}, {0.42f, 1.97f, 0}, 0.065f, kSkin, 0.12f);
    // A ragged mane over the shoulders and up the neck.
    s.Ellipsoid({0, 2.0f, -0.03f}, {0.26f, 0.1f, 0.15f}, kMane, 0.08f).Rough(D::Fur, 0.05f, 16);
    s.Cone({0, 1.95f, -0.01f}, {0, 2.17f, 0.07f}, 0.07f, 0.05f, kSkin, 0.06f);
    // The skull: cranium, a long snout and a hanging jaw, the sockets cut deep.
    s.Ellipsoid({0, 2.28f, 0.08f}, {0.12f, 0.12f, 0.14f}, kSkull, 0.05f);
    s.Cone({0, 2.25f, 0.14f}, {0, 2.18f, 0.43f}, 0.085f, 0.04f, kSkull, 0.06f);
    s.Cone({0, 2.12f, 0.1f}, {0, 2.08f, 0.37f}, 0.055f, 0.028f, kSkull, 0.04f);
    for (float x : {-0.068f, 0.068f}) {
        sdf::Piece socket;
        socket.kind = sdf::Piece::Kind::Ellipsoid;
        socket.a = {x, 2.29f, 0.2f}, socket.radii = {0.045f, 0.038f, 0.05f}, socket.blend = 0.02f;
        socket.material = kSocket;
        s.Carve(socket);
        s.Ellipsoid({x, 2.288f, 0.18f}, {0.022f, 0.02f, 0.016f}, kEye, 0);
    }
    // Fangs down from the snout and up from the jaw, long enough to show in the close-up.
    for (int i = 0; i < 4; ++i) {
        const float z = 0.22f + 0.05f * static_cast<float>(i), x = 0.05f - 0.006f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f}) {
            s.Cone({side * x, 2.2f, z}, {side * x, 2.1f, z + 0.015f}, 0.016f, 0.003f, kTooth, 0.008f);
            s.Cone({side * (x - 0.01f), 2.07f, z - 0.025f}, {side * (x - 0.01f), 2.15f, z - 0.01f}, 0.014f,
                   0.003f, kTooth, 0.008f);
        }
    }
    // Antlers: a beam out and up from each brow, forked, with tines off it.
    for (float side : {-1.0f, 1.0f}) {
        auto at = [side](float x, float y, float z) { return Vector3{side * x, y, z}; };
        auto antler = [&](Vector3 a, Vector3 b, float ra, float rb) {
            s.Cone(a, b, ra, rb, kSkull, 0.02f).Rough(D::Wrinkles, 0.004f, 30);
        };
        antler(at(0.07f, 2.36f, 0.04f), at(0.25f, 2.62f, -0.02f), 0.035f, 0.028f);
        antler(at(0.25f, 2.62f, -0.02f), at(0.42f, 2.95f, -0.06f), 0.028f, 0.02f);
        antler(at(0.42f, 2.95f, -0.06f), at(0.5f, 3.15f, -0.02f), 0.02f, 0.008f);
        antler(at(0.42f, 2.95f, -0.06f), at(0.34f, 3.2f, -0.1f), 0.016f, 0.006f);
        antler(at(0.25f, 2.62f, -0.02f), at(0.2f, 2.88f, 0.08f), 0.018f, 0.006f);
        antler(at(0.33f, 2.76f, -0.04f), at(0.52f, 2.8f, 0.04f), 0.016f, 0.006f);
        // Arms to below the knees, knuckled, the fingers long and clawed.
        s.Cone(at(0.45f, 1.97f, 0.02f), at(0.41f, 1.3f, 0.05f), 0.05f, 0.035f, kSkin, 0.05f)
            .Rough(D::Wrinkles, 0.006f, 18);
        s.Ellipsoid(at(0.41f, 1.3f, 0.05f), {0.04f, 0.045f, 0.04f}, kSkin, 0.03f);
        s.Cone(at(0.41f, 1.3f, 0.05f), at(0.33f, 0.68f, 0.06f), 0.035f, 0.026f, kSkin, 0.04f)
            .Rough(D::Wrinkles, 0.005f, 20);
        s.Ellipsoid(at(0.33f, 0.64f, 0.07f), {0.035f, 0.05f, 0.025f}, kSkin, 0.03f);
        for (int f = 0; f < 4; ++f) {
            const float fx = 0.3f + 0.022f * static_cast<float>(f),
                        fz = 0.04f + 0.022f * static_cast<float>(f);
            const Vector3 knuckle = at(fx, 0.6f, fz), tip = at(fx - 0.02f, 0.38f, fz + 0.05f);
            s.Cone(knuckle, tip, 0.011f, 0.008f, kSkin, 0.015f);
            s.Cone(tip, tip + Vector3{0, -0.08f, 0.05f}, 0.008f, 0.001f, kClaw, 0.006f);
        }
        // Legs: a thin thigh, a knob of a knee, a long shin and splayed toes.
        s.Cone(at(0.13f, 1.0f, 0), at(0.15f, 0.52f, 0.03f), 0.07f, 0.045f, kSkin, 0.06f);
        s.Ellipsoid(at(0.15f, 0.5f, 0.04f), {0.05f, 0.05f, 0.05f}, kSkin, 0.03f);
        s.Cone(at(0.15f, 0.5f, 0.03f), at(0.15f, 0.07f, -0.02f), 0.042f, 0.03f, kSkin, 0.04f)
            .Rough(D::Wrinkles, 0.005f, 20);
        for (int t = -1; t <= 1; ++t) {
            const Vector3 tip = at(0.15f + 0.03f * static_cast<float>(t), 0.02f, 0.17f);
            s.Cone(at(0.15f, 0.05f, 0), tip, 0.028f, 0.012f, kSkin, 0.03f);
            s.Cone(tip, tip + Vector3{0, -0.01f, 0.05f}, 0.01f, 0.001f, kClaw, 0.005f);
        }
    }
}

// Made at start-up, so that a window can sculpt it before the first one comes.
static art::Body gWendigoBody(SculptWendigo,
                              {{{0.3f, 0.24f, 0.2f, 1}, 0.35f, 0, 0.2f, 0.06f},
                               {{0.78f, 0.72f, 0.6f, 1}, 0.5f, 0, 0.12f, 0.03f},
                               {{0.03f, 0.02f, 0.02f, 1}, 0.1f, 0, 0, 0.1f},
                               {{1.0f, 0.85f, 0.55f, 1}, 1.0f, 1.0f, 0, 0.1f},
                               {{0.85f, 0.8f, 0.62f, 1}, 0.8f, 0, 0.05f, 0.02f},
                               {{0.12f, 0.1f, 0.09f, 1}, 0.9f, 0, 0.05f, 0.02f},
                               {{0.16f, 0.12f, 0.1f, 1}, 0.05f, 0, 0.35f, 0.03f}},
                              {0.03f, 0.055f, 0.1f});

static void Build(GameObject& g) {
    Rig r = Common<Wendigo>(g, "Ghost", {1.2f, 2.9f, 0.8f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kWendigoBreath;
    voice->strike = &clips::kWendigoScreech;
    voice->reach = 8;
    // It comes unturned (yaw 0), so the model inside faces back down the corridor.
    GameObject& m = g.AddChild("Model");
    m.transform().SetLocalEulerAngles({0, 180, 0});
    GameObject& upper = Pivot(m, "Upper", {0, 1.0f, 0});
    GameObject& chest = AddPart(upper, "Body", S::Capsule, kHide, {0.55f, 1.5f, 0.4f}, {0, 0.3f, 0});
    for (int i = 0; i < 3; ++i)
        AddPart(upper, "Rib" + std::to_string(i), S::Box, pal::kBone, {0.5f, 0.04f, 0.02f},
                {0, 0.25f + 0.14f * static_cast<float>(i), 0.21f});
    GameObject& skull = Pivot(upper, "Skull", {0, 1.25f, 0.1f});
    AddPart(skull, "Bone", S::Box, pal::kBone, {0.35f, 0.35f, 0.55f}, {});
    Eyes(skull, 0.05f, 0.28f, 0.08f, 0.09f, pal::kBlack, false);
    AddPart(skull, "AntlerL", S::Cylinder, kAntler, {0.06f, 0.8f, 0.06f}, {-0.25f, 0.45f, -0.1f}, {0, 0, 35});
    AddPart(skull, "AntlerR", S::Cylinder, kAntler, {0.06f, 0.8f, 0.06f}, {0.25f, 0.45f, -0.1f}, {0, 0, -35});
    AddPart(skull, "ProngL", S::Cylinder, kAntler, {0.04f, 0.4f, 0.04f}, {-0.42f, 0.7f, -0.1f}, {0, 0, -10});
    AddPart(skull, "ProngR", S::Cylinder, kAntler, {0.04f, 0.4f, 0.04f}, {0.42f, 0.7f, -0.1f}, {0, 0, 10});
    auto& armL =
        Limb(upper, "ArmL", S::Cylinder, kHide, {0.09f, 1.5f, 0.09f}, {-0.38f, 0.3f, 0.05f}, {0, 0, -6});
    auto& armR =
        Limb(upper, "ArmR", S::Cylinder, kHide, {0.09f, 1.5f, 0.09f}, {0.38f, 0.3f, 0.05f}, {0, 0, 6});
    auto& legL = Limb(m, "LegL", S::Cylinder, kHide, {0.12f, 1.0f, 0.12f}, {-0.15f, 0.5f, 0});
    auto& legR = Limb(m, "LegR", S::Cylinder, kHide, {0.12f, 1.0f, 0.12f}, {0.15f, 0.5f, 0});
    // Gait 0 strides upright, long arms swinging; gait 1 gallops on all fours, antlers first.
    Swing(r, kAny, legL, legR, 35, 0.6f, 0);
    Swing(r, kAny, armR, armL, 30, 0.6f, 0);
    Track(r, skull, kAny, C::RotZ, Wv::Sine, 8, 1.2f, 0, 0);
    Track(r, upper, kAny, C::RotX, Wv::Hold, 75, 1, 0, 1);
    Track(r, upper, kAny, C::PosY, Wv::Hold, -0.3f, 1, 0, 1);
    Track(r, upper, kAny, C::RotX, Wv::Sine, 8, 0.4f, 0, 1);
    Track(r, skull, kAny, C::RotX, Wv::Hold, -60, 1, 0, 1);
    Track(r, armL, kAny, C::RotX, Wv::Hold, -75, 1, 0, 1);
    Track(r, armR, kAny, C::RotX, Wv::Hold, -75, 1, 0, 1);
    Swing(r, kAny, armL, armR, 35, 0.4f, 1);
    Swing(r, kAny, legL, legR, 40, 0.4f, 1);
    Sculpted(r, m, gWendigoBody, &chest);
}

extern const MonsterKind kWendigo{"wendigo", Rarity::Bronze, 50, Build, clips::kWendigoSounds};

}  // namespace dl::kinds
