/*
 * Builds the figure in two halves: the upper body hangs from one pivot at hip height and the legs
 * from the object itself, so bending the pivot carries torso, head and arms but not the legs. The
 * two forms share the move clip through tracks that name their form. Run and attack tracks name
 * none: Scp196 starts the run only in form 0 and the attack only in form 1. Tracks on the same
 * part and channel add up.
 */
#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/scp196/Scp196.h"
#include "monsters/scp196/Scp196Sounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kSkin{0.86f, 0.82f, 0.76f, 1}, kShadow{0.55f, 0.5f, 0.46f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Scp196>(g, "Ghost", {1.3f, 2.4f, 0.9f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kScp196Drag;
    voice->strike = &clips::kScp196Shriek;
    // Pale, starved and too tall, with arms to its knees and a mouth that takes half its face.
    GameObject& upper = Pivot(g, "Upper", {0, 1.05f, 0});
    AddPart(upper, "Torso", S::Capsule, kSkin, {0.42f, 1.05f, 0.26f}, {0, 0.5f, 0});
    for (int i = 0; i < 3; ++i)
        AddPart(upper, "Rib" + std::to_string(i), S::Box, kShadow, {0.34f, 0.03f, 0.02f},
                {0, 0.45f + 0.12f * static_cast<float>(i), 0.13f});
    GameObject& head = Pivot(upper, "Head", {0, 1.22f, 0.05f});
    AddPart(head, "Skull", S::Sphere, kSkin, {0.3f, 0.4f, 0.32f}, {});
    Eyes(head, 0.08f, 0.14f, 0.07f, 0.06f, pal::kBlack, false);
    auto& mouth = AddPart(head, "Mouth", S::Sphere, pal::kBlack, {0.16f, 0.26f, 0.1f}, {0, -0.1f, 0.13f});
    auto& armL =
        Limb(upper, "ArmL", S::Cylinder, kSkin, {0.07f, 1.5f, 0.07f}, {-0.27f, 0.28f, 0.05f}, {0, 0, -6});
    auto& armR =
        Limb(upper, "ArmR", S::Cylinder, kSkin, {0.07f, 1.5f, 0.07f}, {0.27f, 0.28f, 0.05f}, {0, 0, 6});
    // A limb turns about its top end, so a hand at -1.5 sits at the far end of the 1.5 long arm
    // and follows it.
    AddPart(armL, "HandL", S::Sphere, kSkin, {0.12f, 0.2f, 0.08f}, {0, -1.5f, 0});
    AddPart(armR, "HandR", S::Sphere, kSkin, {0.12f, 0.2f, 0.08f}, {0, -1.5f, 0});
    auto& legL = Limb(g, "LegL", S::Cylinder, kSkin, {0.1f, 1.05f, 0.1f}, {-0.12f, 0.52f, 0});
    auto& legR = Limb(g, "LegR", S::Cylinder, kSkin, {0.1f, 1.05f, 0.1f}, {0.12f, 0.52f, 0});
    // Form 0 crouches, face buried in its hands, rocking, until it bolts; form 1 shambles in with its
    // arms raised high and its jaw hanging.
    Track(r, upper, r.move, C::RotX, Wv::Hold, 50, 1, 0, 0);
    // Lowers the hips from 1.05 to 0.7, while the next two tracks fold the legs.
    Track(r, upper, r.move, C::PosY, Wv::Hold, -0.35f, 1, 0, 0);
    Track(r, legL, r.move, C::RotX, Wv::Hold, -60, 1, 0, 0);
    Track(r, legR, r.move, C::RotX, Wv::Hold, -60, 1, 0, 0);
    Track(r, armL, r.move, C::RotX, Wv::Hold, -150, 1, 0, 0);
    Track(r, armR, r.move, C::RotX, Wv::Hold, -150, 1, 0, 0);
    // Added to the resting -6 degrees this leaves the left arm at 6, and the next track the right
    // at -6, turning the raised hands inwards to the face.
    Track(r, armL, r.move, C::RotZ, Wv::Hold, 12, 1, 0, 0);
    Track(r, armR, r.move, C::RotZ, Wv::Hold, -12, 1, 0, 0);
    Track(r, upper, r.move, C::RotZ, Wv::Sine, 5, 0.4f, 0, 0);
    Track(r, armL, r.move, C::RotZ, Wv::Hold, -155, 1, 0, 1);
    Track(r, armR, r.move, C::RotZ, Wv::Hold, 155, 1, 0, 1);
    Swing(r, r.move, legL, legR, 25, 0.9f, 1);
    Track(r, head, r.move, C::RotZ, Wv::Sine, 15, 0.9f, 0, 1);
    Track(r, mouth, r.move, C::Scale, Wv::Hold, 0.5f, 1, 0, 1);
    // The run: bent forward, arms flung back, long strides, the mouth screaming wide.
    Track(r, upper, r.run, C::RotX, Wv::Hold, 35);
    Swing(r, r.run, legL, legR, 55, 0.4f);
    // Right arm first, the reverse of the legs, so each arm swings against the leg on its own
    // side.
    Swing(r, r.run, armR, armL, 60, 0.4f);
    Track(r, armL, r.run, C::RotX, Wv::Hold, 40);
    Track(r, armR, r.run, C::RotX, Wv::Hold, 40);
    // Cancels the 35 degree lean of the upper body, so the face stays on the runner.
    Track(r, head, r.run, C::RotX, Wv::Hold, -35);
    Track(r, mouth, r.run, C::Scale, Wv::Sine, 0.3f, 0.2f);
    Track(r, mouth, r.run, C::Scale, Wv::Hold, 0.9f);
    // The attack: the arms come down on the runner again and again.
    Track(r, armL, r.attack, C::RotX, Wv::Sine, 70, 0.5f);
    Track(r, armR, r.attack, C::RotX, Wv::Sine, 70, 0.5f);
    // Held at -120 with the swing of 70 on top, the arms sweep between -190 and -50 degrees.
    Track(r, armL, r.attack, C::RotX, Wv::Hold, -120);
    Track(r, armR, r.attack, C::RotX, Wv::Hold, -120);
    Track(r, mouth, r.attack, C::Scale, Wv::Hold, 0.9f);
    r.anim->AddEvent(r.attack, 0.1f, [voice] { voice->Strike(); });
}

extern const MonsterKind kScp196{"scp196", Rarity::Silver, 70, Build, clips::kScp196Sounds};

}  // namespace dl::kinds
