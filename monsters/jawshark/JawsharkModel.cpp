#include <string>

#include "engine/Audio.h"
#include "monsters/Kinds.h"
#include "monsters/Monster.h"
#include "monsters/Rig.h"
#include "monsters/jawshark/Jawshark.h"
#include "monsters/jawshark/JawsharkSounds.h"

namespace dl::kinds {

constexpr Color kHide{0.45f, 0.5f, 0.56f, 1}, kBelly{0.85f, 0.86f, 0.88f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Jawshark>(g, "Ghost", {1.2f, 1.9f, 1.4f}, 2);
    auto* shark = g.GetComponent<Jawshark>();
    NthComponent<AudioSource>(g, 1)->clip = &clips::kSharkSplash;
    GameObject& fish = g.AddChild("Fish");
    AddPart(fish, "Body", S::Capsule, kHide, {0.9f, 2.2f, 0.9f}, {0, 1.0f, 0}, {90, 0, 0});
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
}

extern const MonsterKind kJawshark{"jawshark", Rarity::Silver, 70, Build, clips::kJawsharkSounds};

}  // namespace dl::kinds
