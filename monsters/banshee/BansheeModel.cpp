/*
 * Builds the banshee's model, voice and clips, and defines its entry for the table of kinds. The
 * Rig from Common supplies the state numbers, which split the motion into a sway for Move and a
 * wail for Attack. The wail's sound is started by an event on the attack state, not by the
 * behaviour.
 */
#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/banshee/Banshee.h"
#include "monsters/banshee/BansheeSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kRobe{0.78f, 0.84f, 0.92f, 1}, kHair{0.12f, 0.12f, 0.16f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Banshee>(g, "Ghost", {1.2f, 2.2f, 0.9f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kBansheeMoan;
    voice->strike = &clips::kBansheeWail;
    // Centred at half its height of 1.7, so the hem touches the floor.
    auto& robe = AddPart(g, "Robe", S::Cone, kRobe, {1.0f, 1.7f, 0.9f}, {0, 0.85f, 0});
    Glow(robe, {0.06f, 0.08f, 0.12f, 1});
    // An empty pivot, so the face, hair, mouth and eyes all turn together when the head is
    // tracked.
    GameObject& head = Pivot(g, "Head", {0, 1.9f, 0});
    auto& face = AddPart(head, "Face", S::Sphere, kRobe, {0.38f, 0.48f, 0.4f}, {});
    Glow(face, {0.08f, 0.1f, 0.14f, 1});
    // Long black hair over the back and down both sides of the face.
    AddPart(head, "Hair", S::Box, kHair, {0.5f, 1.1f, 0.2f}, {0, -0.3f, -0.16f});
    AddPart(head, "LockL", S::Box, kHair, {0.1f, 0.9f, 0.15f}, {-0.2f, -0.3f, 0.05f});
    AddPart(head, "LockR", S::Box, kHair, {0.1f, 0.9f, 0.15f}, {0.2f, -0.3f, 0.05f});
    auto& mouth = AddPart(head, "Mouth", S::Sphere, pal::kBlack, {0.09f, 0.15f, 0.05f}, {0, -0.11f, 0.19f});
    Eyes(head, 0.07f, 0.18f, 0.08f, 0.08f, pal::kBlack, false);
    // Turned by -60 about x, the arm runs forward from a shoulder near y 1.53, z -0.14 to a hand
    // near y 1.08, z 0.64.
    auto& armL = Limb(g, "ArmL", S::Cylinder, kRobe, {0.08f, 0.9f, 0.08f}, {-0.3f, 1.3f, 0.25f}, {-60, 0, 0});
    auto& armR = Limb(g, "ArmR", S::Cylinder, kRobe, {0.08f, 0.9f, 0.08f}, {0.3f, 1.3f, 0.25f}, {-60, 0, 0});
    // Glides with the robe swaying and the arms reaching; the attack throws the head back and wails.
    Track(r, robe, r.move, C::RotZ, Wv::Sine, 6, 1.2f);
    // The phase of 1 keeps the head from swaying exactly in time with the robe.
    Track(r, head, r.move, C::RotZ, Wv::Sine, 10, 1.2f, 1);
    Swing(r, r.move, armL, armR, 12, 1.2f);
    Track(r, head, r.attack, C::RotX, Wv::Ease, -25, 0.25f);
    // The mouth has two scale tracks in the attack: this quick sine for the tremble and an ease
    // for the opening.
    Track(r, mouth, r.attack, C::Scale, Wv::Sine, 0.3f, 0.2f);
    Track(r, mouth, r.attack, C::Scale, Wv::Ease, 0.8f, 0.25f);
    // The RotZ amplitudes are mirrored so that the arms spread to opposite sides, while the RotX
    // ones below share a sign and move both arms the same way.
    Track(r, armL, r.attack, C::RotZ, Wv::Ease, -60, 0.3f);
    Track(r, armR, r.attack, C::RotZ, Wv::Ease, 60, 0.3f);
    Track(r, armL, r.attack, C::RotX, Wv::Ease, -50, 0.3f);
    Track(r, armR, r.attack, C::RotX, Wv::Ease, -50, 0.3f);
    // The pointer is captured by value because the local variable is gone by the time the event
    // fires. The voice sits on the same object as the animator.
    r.anim->AddEvent(r.attack, 0.15f, [voice] { voice->Strike(); });
}

// Marked extern because a namespace-scope const would otherwise be visible in this source file
// alone.
extern const MonsterKind kBanshee{"banshee", Rarity::Bronze, 50, Build, clips::kBansheeSounds};

}  // namespace dl::kinds
