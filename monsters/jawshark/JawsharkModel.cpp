#include <cmath>
#include <string>

#include "engine/Audio.h"
#include "monsters/Kinds.h"
#include "monsters/Monster.h"
#include "monsters/Rig.h"
#include "monsters/jawshark/Jawshark.h"
#include "monsters/jawshark/JawsharkSounds.h"

namespace dl::kinds {

constexpr Color kHide{0.45f, 0.5f, 0.56f, 1}, kBelly{0.85f, 0.86f, 0.88f, 1};

// A shark out of the floor: a grey torpedo with a white belly, a blade of a dorsal fin, gill slits,
// flat black eyes that catch the light, and a mouth of gums and rows of teeth under a pointed snout.
enum : uint8_t { kGrey, kWhite, kGill, kEyeBlack, kGum, kFang };

static void SculptShark(sdf::Sculpt& s) {
    using D = sdf::Detail;
    s.Ellipsoid({0, 1.0f, -0.1f}, {0.42f, 0.45f, 1.1f}, kGrey, 0.1f).Rough(D::Wrinkles, 0.004f, 6);
    s.Cone({0, 1.03f, 0.55f}, {0, 1.02f, 1.22f}, 0.36f, 0.09f, kGrey, 0.15f);
    s.Ellipsoid({0, 0.8f, 0.05f}, {0.36f, 0.26f, 0.98f}, kWhite, 0.12f);
    s.Ellipsoid({0, 0.8f, 0.82f}, {0.28f, 0.11f, 0.34f}, kWhite, 0.08f);
    // Fins: a dorsal blade raked back, two pectorals, a tail forked high and low.
    s.Ellipsoid({0, 1.58f, -0.2f}, {0.035f, 0.36f, 0.24f}, kGrey, 0.08f, {-35, 0, 0});
    s.Cone({0, 1.05f, -0.9f}, {0, 1.1f, -1.4f}, 0.24f, 0.07f, kGrey, 0.08f);
    s.Ellipsoid({0, 1.42f, -1.62f}, {0.03f, 0.38f, 0.14f}, kGrey, 0.06f, {-40, 0, 0});
    s.Ellipsoid({0, 0.82f, -1.56f}, {0.03f, 0.26f, 0.12f}, kGrey, 0.06f, {40, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        s.Ellipsoid({side * 0.5f, 0.72f, 0.3f}, {0.34f, 0.03f, 0.17f}, kGrey, 0.06f,
                    {0, side * -20, side * -25});
        for (int i = 0; i < 4; ++i) {
            sdf::Piece slit;
            const float z = 0.38f + 0.07f * static_cast<float>(i);
            slit.a = {side * 0.4f, 0.85f, z}, slit.b = {side * 0.4f, 1.1f, z - 0.03f};
            slit.ra = slit.rb = 0.014f, slit.material = kGill, slit.blend = 0.01f;
            s.Carve(slit);
        }
        sdf::Piece socket;
        socket.kind = sdf::Piece::Kind::Ellipsoid;
        socket.a = {side * 0.27f, 1.13f, 0.86f}, socket.radii = {0.05f, 0.045f, 0.05f}, socket.blend = 0.01f;
        socket.material = kEyeBlack;
        s.Carve(socket);
        s.Ellipsoid({side * 0.255f, 1.13f, 0.86f}, {0.04f, 0.04f, 0.04f}, kEyeBlack, 0);
    }
    // The mouth: cut under the snout, gums round it, two rows of teeth above and below.
    sdf::Piece mouth;
    mouth.kind = sdf::Piece::Kind::Ellipsoid;
    mouth.a = {0, 0.9f, 1.0f}, mouth.radii = {0.27f, 0.12f, 0.3f}, mouth.blend = 0.03f, mouth.material = kGum;
    s.Carve(mouth);
    for (int row = 0; row < 2; ++row) {
        const float back = 0.06f * static_cast<float>(row), size = 1 - 0.3f * static_cast<float>(row);
        for (int i = 0; i < 11; ++i) {
            const float t = (static_cast<float>(i) / 10 - 0.5f) * 2.4f;
            const float x = 0.24f * std::sin(t), z = 0.98f + 0.26f * std::cos(t) - back;
            s.Cone({x, 0.99f, z}, {x, 0.9f, z + 0.01f}, 0.024f * size, 0.002f, kFang, 0.004f);
            s.Cone({x * 0.95f, 0.8f, z - 0.02f}, {x * 0.95f, 0.88f, z - 0.01f}, 0.022f * size, 0.002f, kFang,
                   0.004f);
        }
    }
}

// Made at start-up, so that a window can sculpt it before the first one comes.
static art::Body gSharkBody(SculptShark,
                            {{kHide, 0.75f, 0, 0.1f, 0.12f},
                             {kBelly, 0.6f, 0, 0.06f, 0.08f},
                             {{0.08f, 0.08f, 0.09f, 1}, 0.2f, 0, 0, 0.1f},
                             {pal::kBlack, 1.0f, 0, 0, 0.1f},
                             {{0.45f, 0.06f, 0.08f, 1}, 0.8f, 0, 0.15f, 0.03f},
                             {pal::kBone, 0.9f, 0, 0.03f, 0.02f}},
                            {0.042f, 0.07f, 0.12f});

static void Build(GameObject& g) {
    Rig r = Common<Jawshark>(g, "Ghost", {1.2f, 1.9f, 1.4f}, 2);
    auto* shark = g.GetComponent<Jawshark>();
    NthComponent<AudioSource>(g, 1)->clip = &clips::kSharkSplash;
    GameObject& fish = g.AddChild("Fish");
    GameObject& body = AddPart(fish, "Body", S::Capsule, kHide, {0.9f, 2.2f, 0.9f}, {0, 1.0f, 0}, {90, 0, 0});
    AddPart(fish, "Belly", S::Capsule, kBelly, {0.7f, 1.8f, 0.5f}, {0, 0.78f, 0.05f}, {90, 0, 0});
    AddPart(fish, "Fin", S::Cone, kHide, {0.1f, 0.7f, 0.5f}, {0, 1.75f, -0.1f});
    auto& tail = AddPart(fish, "Tail", S::Cone, kHide, {0.1f, 0.8f, 0.6f}, {0, 1.1f, -1.3f}, {-90, 0, 0});
    GameObject& jaw = Pivot(fish, "Jaw", {0, 0.9f, 0.9f});
    AddPart(jaw, "Maw", S::Box, pal::kBlood, {0.6f, 0.35f, 0.3f}, {0, 0.05f, 0.15f});
    for (int i = 0; i < 4; ++i)
        AddPart(jaw, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.07f, 0.14f, 0.07f},
                {-0.21f + 0.14f * static_cast<float>(i), 0.16f, 0.3f}, {180, 0, 0});
    Eyes(fish, 1.2f, 0.9f, 0.3f, 0.08f, pal::kBlack, false);
    // It bursts up out of the floor, jaws snapping, and thrashes where it stands.
    Track(r, fish, kAny, C::PosY, Wv::Ease, 1.4f, 0.35f);
    Track(r, fish, kAny, C::PosY, Wv::Hold, -1.4f);
    Track(r, fish, kAny, C::RotX, Wv::Sine, -12, 0.7f);
    Track(r, jaw, kAny, C::RotX, Wv::Sine, 30, 0.35f);
    Track(r, tail, kAny, C::RotY, Wv::Sine, 35, 0.35f);
    r.anim->AddEvent(r.move, 0.05f, [shark] { shark->PlaySound(); });
    Sculpted(r, fish, gSharkBody, &body);
}

extern const MonsterKind kJawshark{"jawshark", Rarity::Silver, 70, Build, clips::kJawsharkSounds};

}  // namespace dl::kinds
