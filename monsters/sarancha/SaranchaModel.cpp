/*
 * Builds the locust from primitive parts and lets its animation drive its behaviour. Sarancha
 * starts with no velocity, and the event on the move clip is what sets it going; the event on the
 * attack clip fires the voice's strike. Both callbacks keep plain pointers to components of g, so
 * they rely on those components living as long as the events can fire.
 */
#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/sarancha/Sarancha.h"
#include "monsters/sarancha/SaranchaSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kBody{0.46f, 0.55f, 0.16f, 1}, kWing{0.7f, 0.72f, 0.45f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Sarancha>(g, "Ghost", {1.4f, 1.6f, 1.6f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kSaranchaSwarm;
    voice->strike = &clips::kSaranchaScreech;
    auto* locust = g.GetComponent<Sarancha>();
    AddPart(g, "Abdomen", S::Capsule, kBody, {0.5f, 1.4f, 0.5f}, {0, 0.9f, -0.45f}, {80, 0, 0});
    AddPart(g, "Thorax", S::Sphere, kBody, {0.6f, 0.6f, 0.6f}, {0, 1.0f, 0.3f});
    auto& head = AddPart(g, "Head", S::Sphere, kBody, {0.4f, 0.5f, 0.4f}, {0, 1.15f, 0.7f});
    Eyes(head, 0.1f, 0.1f, 0.16f, 0.14f, pal::kBlood, true);
    // The pivot sits at the wing root, so turning it flaps the whole wing about its hinge and not
    // about the middle of the box.
    GameObject& wingL = Pivot(g, "WingL", {-0.1f, 1.3f, 0.3f});
    AddPart(wingL, "Wing", S::Box, kWing, {0.5f, 0.03f, 1.4f}, {-0.2f, 0, -0.6f}, {0, 15, 20});
    GameObject& wingR = Pivot(g, "WingR", {0.1f, 1.3f, 0.3f});
    AddPart(wingR, "Wing", S::Box, kWing, {0.5f, 0.03f, 1.4f}, {0.2f, 0, -0.6f}, {0, -15, -20});
    auto& hindL =
        Limb(g, "HindL", S::Cylinder, kBody, {0.08f, 1.2f, 0.08f}, {-0.45f, 0.6f, -0.3f}, {-40, 0, -15});
    auto& hindR =
        Limb(g, "HindR", S::Cylinder, kBody, {0.08f, 1.2f, 0.08f}, {0.45f, 0.6f, -0.3f}, {-40, 0, 15});
    auto& footL =
        Limb(g, "FootL", S::Cylinder, kBody, {0.06f, 0.8f, 0.06f}, {-0.3f, 0.4f, 0.4f}, {20, 0, -10});
    auto& footR = Limb(g, "FootR", S::Cylinder, kBody, {0.06f, 0.8f, 0.06f}, {0.3f, 0.4f, 0.4f}, {20, 0, 10});
    // Crouches and twitches, then in one kick of its hind legs it is away at the runner, wings
    // whirring; the attack rears up and rakes with the forelegs.
    Track(r, hindL, r.move, C::RotX, Wv::Sine, 20, 1.0f);
    Track(r, hindR, r.move, C::RotX, Wv::Sine, 20, 1.0f);
    Track(r, wingL, r.move, C::RotZ, Wv::Sine, 30, 0.08f);
    // The opposite sign mirrors the left wing, so both beat up and down together.
    Track(r, wingR, r.move, C::RotZ, Wv::Sine, -30, 0.08f);
    Track(r, head, r.move, C::RotY, Wv::Sine, 15, 0.5f);
    Track(r, head, r.attack, C::RotX, Wv::Ease, -30, 0.2f);
    Swing(r, r.attack, footL, footR, 50, 0.3f);
    Track(r, wingL, r.attack, C::RotZ, Wv::Hold, 60);
    Track(r, wingR, r.attack, C::RotZ, Wv::Hold, -60);
    // Negative z is towards the runner. Should the clip come round again, setting -9 a second time
    // changes nothing.
    r.anim->AddEvent(r.move, 0.4f, [locust] { locust->SetSpeed(-9); });
    r.anim->AddEvent(r.attack, 0.1f, [voice] { voice->Strike(); });
}

extern const MonsterKind kSarancha{"sarancha", Rarity::Gold, 70, Build, clips::kSaranchaSounds};

}  // namespace dl::kinds
