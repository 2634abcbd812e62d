#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/cobra/Cobra.h"
#include "monsters/cobra/CobraSounds.h"

namespace dl::kinds {

constexpr Color kScale{0.2f, 0.45f, 0.12f, 1}, kHood{0.75f, 0.65f, 0.2f, 1}, kVenom{0.6f, 0.95f, 0.3f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Cobra>(g, "Ghost", {1.2f, 1.8f, 1.2f});
    auto* cobra = g.GetComponent<Cobra>();
    cobra->clips = {&clips::kCobraRattle, &clips::kCobraStrike};
    auto& coil = AddPart(g, "Coil", S::Torus, kScale, {1.1f, 0.32f, 1.1f}, {0, 0.16f, -0.1f});
    AddPart(g, "Coil2", S::Torus, kScale, {0.75f, 0.28f, 0.75f}, {0, 0.4f, -0.1f});
    // Everything above the coils turns about one pivot at their top: the rise, the sway, the strike.
    GameObject& rear = Pivot(g, "Rear", {0, 0.45f, 0});
    AddPart(rear, "Neck", S::Capsule, kScale, {0.26f, 1.3f, 0.24f}, {0, 0.6f, 0});
    AddPart(rear, "Belly", S::Box, kHood, {0.12f, 1.0f, 0.02f}, {0, 0.6f, 0.12f});
    // The hood stands flat behind the head, its pale face towards the runner, its two eye marks dark.
    auto& hood = AddPart(rear, "Hood", S::Sphere, kScale, {0.95f, 1.0f, 0.12f}, {0, 1.2f, -0.03f});
    AddPart(hood, "HoodFace", S::Sphere, kHood, {0.68f, 0.76f, 0.08f}, {0, -0.02f, 0.04f});
    AddPart(hood, "MarkL", S::Sphere, pal::kBlack, {0.12f, 0.14f, 0.04f}, {-0.16f, 0.14f, 0.08f});
    AddPart(hood, "MarkR", S::Sphere, pal::kBlack, {0.12f, 0.14f, 0.04f}, {0.16f, 0.14f, 0.08f});
    GameObject& head = Pivot(rear, "Head", {0, 1.62f, 0.12f});
    AddPart(head, "Skull", S::Sphere, kScale, {0.3f, 0.2f, 0.42f}, {0, 0, 0.1f});
    Eyes(head, 0.06f, 0.22f, 0.09f, 0.06f, pal::kEyeGlow, true);
    GameObject& jaw = Pivot(head, "Jaw", {0, -0.06f, 0});
    AddPart(jaw, "Mouth", S::Box, pal::kBlood, {0.2f, 0.04f, 0.3f}, {0, 0, 0.16f});
    AddPart(jaw, "FangL", S::Cone, pal::kBone, {0.04f, 0.12f, 0.04f}, {-0.06f, 0.08f, 0.28f}, {180, 0, 0});
    AddPart(jaw, "FangR", S::Cone, pal::kBone, {0.04f, 0.12f, 0.04f}, {0.06f, 0.08f, 0.28f}, {180, 0, 0});
    auto& venom = AddPart(head, "Venom", S::Sphere, kVenom, {0.16f, 0.16f, 0.3f}, {0, 0, 0.35f});
    Glow(venom, kVenom);
    // Form 0 slides low with its head thrust forward, form 1 comes reared with the hood spread;
    // both sway as they slide.
    Track(r, rear, kAny, C::RotX, Wv::Hold, 55, 1, 0, 0);
    Track(r, hood, kAny, C::Scale, Wv::Hold, -0.35f, 1, 0, 0);
    Track(r, rear, r.move, C::RotZ, Wv::Sine, 14, 0.6f);
    Track(r, coil, r.move, C::RotY, Wv::Sine, 25, 0.6f);
    // The spit is only out in the second attack.
    Track(r, venom, kAny, C::Scale, Wv::Hold, -1);
    // Attack 1: it rears back and strikes down at the face, jaws wide, again and again; the hiss
    // sounds at the bite.
    Track(r, rear, r.attack, C::RotX, Wv::Sine, 40, 0.8f, -1.2f);
    Track(r, rear, r.attack, C::RotX, Wv::Hold, -55, 1, 0, 0);
    Track(r, hood, r.attack, C::Scale, Wv::Hold, 0.35f, 1, 0, 0);
    Track(r, jaw, r.attack, C::RotX, Wv::Sine, 30, 0.4f);
    // Attack 2: it rises tall with the hood flared wide, weaves side to side and spits.
    Track(r, rear, r.attack2, C::RotX, Wv::Hold, -15);
    Track(r, rear, r.attack2, C::RotX, Wv::Hold, -55, 1, 0, 0);
    Track(r, rear, r.attack2, C::PosY, Wv::Ease, 0.35f, 0.3f);
    Track(r, rear, r.attack2, C::RotZ, Wv::Sine, 22, 0.8f);
    Track(r, hood, r.attack2, C::Scale, Wv::Ease, 0.45f, 0.25f);
    Track(r, hood, r.attack2, C::Scale, Wv::Hold, 0.35f, 1, 0, 0);
    Track(r, jaw, r.attack2, C::RotX, Wv::Hold, 40);
    Track(r, venom, r.attack2, C::Scale, Wv::Hold, 1);
    Track(r, venom, r.attack2, C::PosZ, Wv::Sine, 0.6f, 0.4f);
    r.anim->AddEvent(r.attack, 0.35f, [cobra] { cobra->PlaySound(); });
    r.anim->AddEvent(r.attack2, 0.2f, [cobra] { cobra->PlaySound(); });
}

extern const MonsterKind kCobra{"cobra", Rarity::Bronze, 50, Build, clips::kCobraSounds};

}  // namespace dl::kinds
