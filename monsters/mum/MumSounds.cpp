#include "monsters/mum/MumSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// The flash: an electric snap, a blow in the dark, a shriek of strings.
static void MakeMumFlash(std::vector<float>& d, int r, float) {
    Noise n(101);
    Filter shriek(r, 6);
    Osc low, bow;
    Fill(d, r, [&](float t) {
        float s = n.Next() * (Square(t * 120) > 0 ? 1.0f : 0.2f) * Hit(t, 0.001f, 0.06f);
        s += 0.9f * Hit(t, 0.003f, 0.25f) * Sine(low.Next(40 + 50 * std::exp(-t / 0.05f), r));
        shriek.Run(Saw(bow.Next(2200 + 30 * std::sin(kTau * 9 * t), r)), 2200);
        s += 0.5f * shriek.band * Hit(t, 0.02f, 0.4f);
        return s;
    });
    Edges(d, r);
}

// The last scream: a wide-open voice, wavering and falling.
static void MakeMumScream(std::vector<float>& d, int r, float len) {
    Noise n(111);
    Voice v(r);
    Fill(d, r, [&](float t) {
        const float hz = 520 - 140 * t / len + 15 * std::sin(kTau * 6 * t) + 8 * n.Next();
        const float s = v.Next(hz, 0.4f, n, r, 900, 1400, 2800);
        // Swells, holds while it sags, and dies away: a scream, not a block of sound.
        return Drive(s, 1.3f) * Shape(t, 0.05f, 0.9f, 0.3f, 0.35f);
    });
    Edges(d, r);
}

const MadeClip kMumFlash{"mum_flash", 1.2f, kFx, 0.9f, MakeMumFlash};
// A held, dense voice: loud enough at a lower peak.
const MadeClip kMumScream{"mum_scream", 2.0f, kFx, 0.6f, MakeMumScream};
const MadeClip* const kMumSounds[2] = {&kMumFlash, &kMumScream};

}  // namespace dl::clips
