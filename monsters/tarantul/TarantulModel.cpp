#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/tarantul/Tarantul.h"
#include "monsters/tarantul/TarantulSounds.h"

namespace dl::kinds {

constexpr Color kBody{0.3f, 0.2f, 0.12f, 1};

// A spider the size of a dog: a bristling abdomen with paler chevrons, a cluster of red eyes that
// catch the light, black fangs under hairy jaws, and eight hairy legs kneed high above its back.
enum : uint8_t { kBristle, kDarkHair, kEye, kFang, kChevron };

// Hip, knee and foot of leg i on `side` (-1 left), in the model's frame, as its part stands.
struct LegPoints {
    Vector3 hip, knee, foot;
};
static LegPoints Leg(int i, float side) {
    const float z = 0.65f - 0.25f * static_cast<float>(i), yaw = -30 + 20 * static_cast<float>(i);
    const Vector3 hip{side * 0.25f, 0.6f, z};
    const Quaternion q = Quaternion::Euler({0, side * yaw, 0});
    return {hip + q * Vector3{side * 0.05f, -0.02f, 0}, hip + q * Vector3{side * 1.0f, 0.32f, 0},
            hip + q * Vector3{side * 1.38f, -0.58f, 0}};
}

static void SculptSpider(sdf::Sculpt& s) {
    using D = sdf::Detail;
    s.Ellipsoid({0, 0.75f, -0.45f}, {0.48f, 0.38f, 0.58f}, kBristle, 0.1f).Rough(D::Fur, 0.035f, 18);
    for (int i = 0; i < 3; ++i)
        s.Ellipsoid({0, 1.08f - 0.05f * static_cast<float>(i), -0.3f - 0.2f * static_cast<float>(i)},
                    {0.12f - 0.02f * static_cast<float>(i), 0.04f, 0.05f}, kChevron, 0.02f, {-30, 0, 0});
    s.Capsule({0, 0.64f, -0.05f}, {0, 0.62f, 0.15f}, 0.12f, kDarkHair, 0.08f);
    s.Ellipsoid({0, 0.6f, 0.4f}, {0.33f, 0.24f, 0.36f}, kDarkHair, 0.06f).Rough(D::Fur, 0.02f, 24);
    // Eyes: two large, two above, four small round them.
    for (float side : {-1.0f, 1.0f}) {
        s.Ellipsoid({side * 0.09f, 0.72f, 0.72f}, {0.05f, 0.05f, 0.035f}, kEye, 0.005f);
        s.Ellipsoid({side * 0.05f, 0.8f, 0.7f}, {0.03f, 0.03f, 0.025f}, kEye, 0.005f);
        s.Ellipsoid({side * 0.17f, 0.76f, 0.66f}, {0.022f, 0.022f, 0.02f}, kEye, 0.005f);
        s.Ellipsoid({side * 0.14f, 0.84f, 0.6f}, {0.02f, 0.02f, 0.018f}, kEye, 0.005f);
        // Jaws and fangs.
        s.Ellipsoid({side * 0.08f, 0.56f, 0.7f}, {0.065f, 0.09f, 0.06f}, kDarkHair, 0.03f)
            .Rough(D::Fur, 0.012f, 40);
        s.Cone({side * 0.08f, 0.5f, 0.75f}, {side * 0.06f, 0.36f, 0.79f}, 0.028f, 0.003f, kFang, 0.01f);
        // Feelers, short and hairy, either side of the jaws.
        s.Cone({side * 0.16f, 0.55f, 0.68f}, {side * 0.3f, 0.5f, 0.95f}, 0.035f, 0.025f, kDarkHair, 0.03f)
            .Rough(D::Fur, 0.012f, 30);
        for (int i = 0; i < 4; ++i) {
            const LegPoints l = Leg(i, side);
            s.Cone(l.hip, l.knee, 0.06f, 0.045f, kBristle, 0.05f).Rough(D::Fur, 0.018f, 26);
            s.Ellipsoid(l.knee, {0.055f, 0.055f, 0.055f}, kDarkHair, 0.04f);
            s.Cone(l.knee, l.foot, 0.045f, 0.014f, kBristle, 0.03f).Rough(D::Fur, 0.014f, 30);
        }
    }
}

// Made at start-up, so that a window can sculpt it before the first one comes.
static art::Body gSpiderBody(SculptSpider,
                             {{{0.28f, 0.19f, 0.12f, 1}, 0.15f, 0, 0.3f, 0.03f},
                              {pal::kSpiderHair, 0.15f, 0, 0.3f, 0.03f},
                              {pal::kBlood, 1.0f, 0.9f, 0, 0.1f},
                              {{0.02f, 0.02f, 0.02f, 1}, 1.0f, 0, 0, 0.1f},
                              {{0.62f, 0.5f, 0.34f, 1}, 0.2f, 0, 0.2f, 0.02f}},
                             {0.042f, 0.07f, 0.12f});

static void Build(GameObject& g) {
    Rig r = Common<Tarantul>(g, "Ghost", {1.8f, 1.2f, 1.6f});
    auto* spider = g.GetComponent<Tarantul>();
    spider->clips = {&clips::kSpiderSkitter, &clips::kSpiderHiss};
    GameObject& abdomen = AddPart(g, "Abdomen", S::Sphere, kBody, {1.0f, 0.8f, 1.2f}, {0, 0.75f, -0.45f});
    AddPart(g, "Thorax", S::Sphere, pal::kSpiderHair, {0.7f, 0.5f, 0.7f}, {0, 0.6f, 0.4f});
    for (int i = 0; i < 4; ++i) {
        float z = 0.65f - 0.25f * static_cast<float>(i);
        float yaw = -30 + 20 * static_cast<float>(i);
        GameObject& hipL = Pivot(g, "HipL" + std::to_string(i), {-0.25f, 0.6f, z});
        hipL.transform().SetLocalEulerAngles({0, -yaw, 0});
        AddPart(hipL, "Leg", S::Box, kBody, {1.2f, 0.08f, 0.08f}, {-0.5f, -0.15f, 0}, {0, 0, -30});
        GameObject& hipR = Pivot(g, "HipR" + std::to_string(i), {0.25f, 0.6f, z});
        hipR.transform().SetLocalEulerAngles({0, yaw, 0});
        AddPart(hipR, "Leg", S::Box, kBody, {1.2f, 0.08f, 0.08f}, {0.5f, -0.15f, 0}, {0, 0, 30});
        // Alternate legs step together, as spiders walk.
        const float phase = (i % 2) * Mathf::PI;
        Track(r, hipL, r.move, C::RotY, Wv::Sine, 18, 0.35f, phase);
        Track(r, hipR, r.move, C::RotY, Wv::Sine, -18, 0.35f, phase + Mathf::PI);
        Track(r, hipL, r.move, C::RotZ, Wv::Sine, 10, 0.35f, phase + 1.5f);
        Track(r, hipR, r.move, C::RotZ, Wv::Sine, -10, 0.35f, phase + Mathf::PI + 1.5f);
        // The attack pose: front legs raised high, fangs bared.
        if (i < 2) {
            Track(r, hipL, r.attack, C::RotZ, Wv::Ease, -60, 0.1f);
            Track(r, hipR, r.attack, C::RotZ, Wv::Ease, 60, 0.1f);
        }
    }
    Eyes(g, 0.72f, 0.72f, 0.09f, 0.07f, pal::kBlood, true);
    AddPart(g, "EyeTopL", S::Sphere, pal::kBlood, {0.05f, 0.05f, 0.04f}, {-0.05f, 0.8f, 0.7f});
    AddPart(g, "EyeTopR", S::Sphere, pal::kBlood, {0.05f, 0.05f, 0.04f}, {0.05f, 0.8f, 0.7f});
    auto& fangL =
        AddPart(g, "FangL", S::Cone, pal::kBlack, {0.06f, 0.18f, 0.06f}, {-0.08f, 0.45f, 0.75f}, {180, 0, 0});
    auto& fangR =
        AddPart(g, "FangR", S::Cone, pal::kBlack, {0.06f, 0.18f, 0.06f}, {0.08f, 0.45f, 0.75f}, {180, 0, 0});
    Track(r, fangL, r.attack, C::RotZ, Wv::Sine, 25, 0.2f);
    Track(r, fangR, r.attack, C::RotZ, Wv::Sine, -25, 0.2f);
    r.anim->AddEvent(r.attack, 0.02f, [spider] { spider->PlaySound(1); });
    art::Body& body = gSpiderBody;
    const bool first = body.bones.empty();
    SkinnedMesh& skin = Sculpted(r, g, body, &abdomen);
    // Each leg bends at a knee its part does not have: the shin is the leg's bone too.
    for (size_t b = 0; first && b < skin.bones().size(); ++b) {
        const GameObject& part = skin.bones()[b].part->gameObject();
        const Transform* hip = part.transform().parent();
        if (part.name != "Leg" || !hip) continue;
        const std::string& name = hip->gameObject().name;
        const LegPoints l = Leg(name.back() - '0', name[3] == 'L' ? -1.0f : 1.0f);
        body.bones.push_back({l.knee, l.foot, 0.03f, static_cast<int>(b)});
    }
}

extern const MonsterKind kTarantul{"tarantul", Rarity::Silver, 50, Build, clips::kTarantulSounds};

}  // namespace dl::kinds
