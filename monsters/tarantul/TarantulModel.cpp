#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/tarantul/Tarantul.h"
#include "monsters/tarantul/TarantulSounds.h"

namespace dl::kinds {

constexpr Color kBody{0.3f, 0.2f, 0.12f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Tarantul>(g, "Ghost", {1.8f, 1.2f, 1.6f});
    auto* spider = g.GetComponent<Tarantul>();
    spider->clips = {&clips::kSpiderSkitter, &clips::kSpiderHiss};
    AddPart(g, "Abdomen", S::Sphere, kBody, {1.0f, 0.8f, 1.2f}, {0, 0.75f, -0.45f});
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
}

extern const MonsterKind kTarantul{"tarantul", Rarity::Silver, 50, Build, clips::kTarantulSounds};

}  // namespace dl::kinds
