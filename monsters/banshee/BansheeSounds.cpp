#include "monsters/banshee/BansheeSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Gliding closer: a low, breathy moan and a second voice a semitone above it, swelling and sinking.
static void MakeBansheeMoan(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len + 0.5f), 0);
    Noise n(211);
    Voice a(r), b(r);
    Fill(d, r, [&](float t) {
        const float hz = 190 + 18 * std::sin(kTau * 2 * t / len);
        const float s = a.Next(hz, 0.6f, n, r, 380, 760, 2500) + 0.5f * b.Next(hz * 1.06f, 0.6f, n, r, 420, 820, 2600);
        return s * (0.6f + 0.4f * std::sin(kTau * 2 * t / len + 1));
    });
    CloseLoop(d, r, len);
}

// The wail: thrown back, a voice climbing into a shaking cry that breaks off and dies away.
static void MakeBansheeWail(std::vector<float>& d, int r, float) {
    Noise n(212);
    Voice v(r);
    Fill(d, r, [&](float t) {
        const float climb = std::min(t / 0.5f, 1.0f);
        const float hz = 520 + 360 * climb + (10 + 25 * climb) * std::sin(kTau * 6 * t);
        const float s = v.Next(hz, 0.35f, n, r, 700 + 300 * climb, 1800, 3000);
        return Drive(Shape(t, 0.08f, 0.6f, 0.35f, 0.25f) * s, 1.3f);
    });
    Edges(d, r);
}

const MadeClip kBansheeMoan{"banshee_moan", 3.3f, kFx, 0.5f, MakeBansheeMoan};
const MadeClip kBansheeWail{"banshee_wail", 1.8f, kFx, 0.8f, MakeBansheeWail};

const MadeClip* const kBansheeSounds[2] = {&kBansheeMoan, &kBansheeWail};

}  // namespace dl::clips
