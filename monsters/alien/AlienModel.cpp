/*
 * Builds the alien's model, voice and clips, and defines its entry for the table of kinds. Common
 * puts the shared components and the behaviour on the object first, and its Rig is then used to
 * animate the arms and head.
 */
#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/alien/Alien.h"
#include "monsters/alien/AlienSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kSkin{0.55f, 0.62f, 0.52f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Alien>(g, "Ghost", {1.2f, 2.2f, 0.8f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kAlienChitter;
    voice->strike = &clips::kAlienLunge;
    // The same 9 units at which Alien::Update makes its jump, so change the two together.
    voice->reach = 9;
    AddPart(g, "Body", S::Capsule, kSkin, {0.5f, 1.1f, 0.4f}, {0, 0.95f, 0});
    // The eyes are children of the head, placed relative to it, so they tilt along with it.
    auto& head = AddPart(g, "Head", S::Sphere, kSkin, {0.55f, 0.75f, 0.6f}, {0, 1.85f, 0.05f});
    AddPart(head, "EyeL", S::Sphere, pal::kBlack, {0.2f, 0.1f, 0.08f}, {-0.13f, 0.05f, 0.25f}, {0, 0, -20});
    AddPart(head, "EyeR", S::Sphere, pal::kBlack, {0.2f, 0.1f, 0.08f}, {0.13f, 0.05f, 0.25f}, {0, 0, 20});
    // The tilt brings the shoulder inwards, to about x -0.28 and y 1.47, and leaves the hand
    // further out.
    auto& armL = Limb(g, "ArmL", S::Cylinder, kSkin, {0.1f, 0.95f, 0.1f}, {-0.36f, 1.0f, 0}, {0, 0, -10});
    auto& armR = Limb(g, "ArmR", S::Cylinder, kSkin, {0.1f, 0.95f, 0.1f}, {0.36f, 1.0f, 0}, {0, 0, 10});
    Limb(g, "LegL", S::Cylinder, kSkin, {0.12f, 0.8f, 0.12f}, {-0.14f, 0.4f, 0});
    Limb(g, "LegR", S::Cylinder, kSkin, {0.12f, 0.8f, 0.12f}, {0.14f, 0.4f, 0});
    // It waits with its long arms reaching, its head cocked; it never walks, it is simply there.
    Track(r, armL, kAny, C::RotX, Wv::Sine, -25, 1.6f);
    // The phase of 1.5 keeps this arm out of step with the left one.
    Track(r, armR, kAny, C::RotX, Wv::Sine, -25, 1.6f, 1.5f);
    Track(r, armL, kAny, C::RotX, Wv::Hold, -50);
    Track(r, armR, kAny, C::RotX, Wv::Hold, -50);
    Track(r, head, kAny, C::RotZ, Wv::Sine, 18, 2.2f);
}

// A const at namespace scope is private to its source file unless marked extern, and the table of
// kinds needs to reach this one. Build stays static, so other kinds can use the same name.
extern const MonsterKind kAlien{"alien", Rarity::Bronze, 30, Build, clips::kAlienSounds};

}  // namespace dl::kinds
