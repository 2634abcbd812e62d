#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/wendigo/Wendigo.h"
#include "monsters/wendigo/WendigoSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kHide{0.25f, 0.17f, 0.12f, 1}, kAntler{0.72f, 0.66f, 0.55f, 1};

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
    AddPart(upper, "Body", S::Capsule, kHide, {0.55f, 1.5f, 0.4f}, {0, 0.3f, 0});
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
}

extern const MonsterKind kWendigo{"wendigo", Rarity::Bronze, 50, Build, clips::kWendigoSounds};

}  // namespace dl::kinds
