#include "monsters/sirenhead/SirenheadSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// A siren far off, wailing up and down, creeping closer.
static void MakeSirenCall(std::vector<float>& d, int r, float len) {
    Filter f(r, 2);
    Osc a, b;
    Fill(d, r, [&](float t) {
        const float wail = 0.5f - 0.5f * std::cos(kTau * t / 2.5f);
        const float hz = 280 + 260 * wail;
        f.Run(Square(a.Next(hz, r)) + 0.6f * Square(b.Next(hz * 1.5f, r)), 900);
        return Drive(f.band, 2) * Gate(t, 0, len, 1.5f) * (0.3f + 0.7f * t / len);
    });
    // A late echo from the walls.
    const size_t lag = Samples(r, 0.23f);
    for (size_t i = lag; i < d.size(); ++i) d[i] += 0.4f * d[i - lag];
    Edges(d, r);
}

// The siren right in the face: a blaring, beating horn.
static void MakeSirenReveal(std::vector<float>& d, int r, float) {
    Noise n(91);
    Osc a, b, c;
    Filter f(r, 1);
    Fill(d, r, [&](float t) {
        const float vib = 1 + 0.02f * std::sin(kTau * 7 * t);
        float x = Saw(a.Next(233 * vib, r)) + Saw(b.Next(247 * vib, r)) + 0.5f * Saw(c.Next(466 * vib, r));
        f.Run(x + 0.3f * n.Next(), 2500);
        return Drive(f.low, 1.7f) * Shape(t, 0.04f, 1.2f, 0.35f, 0.3f);
    });
    Edges(d, r);
}

const MadeClip kSirenCall{"siren_call", 5.0f, kFx, 0.75f, MakeSirenCall};
// A held, dense voice: loud enough at a lower peak.
const MadeClip kSirenReveal{"siren_reveal", 2.5f, kFx, 0.6f, MakeSirenReveal};
const MadeClip* const kSirenheadSounds[2] = {&kSirenCall, &kSirenReveal};

}  // namespace dl::clips
