/*
 * Builds the jeerachi, a spiked shell with one eye, and registers it as a monster kind. The shell
 * and spikes hang on the core pivot but the eye hangs on the root, so the core can turn and pulse
 * without carrying the eye along. The tracks run in any state, as Jeerachi itself never touches
 * the animator.
 */
#include <string>

#include "monsters/Kinds.h"
#include "monsters/Rig.h"
#include "monsters/jeerachi/Jeerachi.h"
#include "monsters/jeerachi/JeerachiSounds.h"
#include "sound/MonsterVoice.h"

namespace dl::kinds {

constexpr Color kShell{0.42f, 0.14f, 0.5f, 1}, kSpike{0.85f, 0.3f, 0.9f, 1};

static void Build(GameObject& g) {
    Rig r = Common<Jeerachi>(g, "Ghost", {1.4f, 2.0f, 1.2f}, 2);
    auto* voice = g.AddComponent<MonsterVoice>();
    voice->approach = &clips::kJeerachiCreak;
    voice->strike = &clips::kJeerachiShriek;
    voice->reach = 6;
    GameObject& core = Pivot(g, "Core", {0, 1.4f, 0});
    // This enlarges all that hangs on the core, offsets included: a spike set 0.55 out stands
    // about 0.74 from the centre.
    core.transform().SetLocalScale({1.35f, 1.35f, 1.35f});
    auto& shell = AddPart(core, "Shell", S::Sphere, kShell, {1.0f, 1.0f, 1.0f}, {});
    Glow(shell, {0.12f, 0.03f, 0.15f, 1});
    static constexpr Vector3 kSpikes[] = {{0, 90, 0},  {0, -90, 0}, {0, 0, 0},
                                          {0, 180, 0}, {-90, 0, 0}, {90, 0, 0}};
    int i = 0;
    for (Vector3 e : kSpikes) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 out = q * Vector3{0, 0.55f, 0};
        auto& spike =
            AddPart(core, "Spike" + std::to_string(i++), S::Cone, kSpike, {0.25f, 0.6f, 0.25f}, out, e);
        Glow(spike, {0.3f, 0.05f, 0.35f, 1});
    }
    auto& eye = AddPart(g, "Eye", S::Sphere, pal::kEyeGlow, {0.42f, 0.42f, 0.2f}, {0, 1.45f, 0.66f});
    // A child of the eye, so it follows the eye's own pulse.
    AddPart(eye, "Pupil", S::Sphere, pal::kBlack, {0.08f, 0.3f, 0.06f}, {0, 0, 0.08f});
    Glow(eye, pal::kEyeGlow);
    // The spiked shell turns and pulses about its one staring eye.
    Track(r, core, kAny, C::RotZ, Wv::Sine, 90, 4.0f);
    // The shell's 0.7 and the eye's 1.1 differ so that the two do not pulse in step.
    Track(r, core, kAny, C::Scale, Wv::Sine, 0.08f, 0.7f);
    Track(r, eye, kAny, C::Scale, Wv::Sine, 0.25f, 1.1f);
}

extern const MonsterKind kJeerachi{"jeerachi", Rarity::Bronze, 30, Build, clips::kJeerachiSounds};

}  // namespace dl::kinds
