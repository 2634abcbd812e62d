/*
 * Synthesises the cobra's two clips from filtered noise. Each recipe fills the buffer through a
 * function of time and finishes its edges; the entries at the end tie a recipe to its name and
 * length.
 */
#include "monsters/cobra/CobraSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// The cobra's hiss, shaken by its rattle.
static void MakeCobraRattle(std::vector<float>& d, int r, float len) {
    Noise n(41);
    Filter f(r, 0.9f);
    Fill(d, r, [&](float t) {
        f.Run(n.Next(), 2200);
        const float rattle = 0.55f + 0.45f * Square(t * 23);
        // The swell takes 1.2 seconds, so the 2.4-second clip holds two whole ones.
        return f.band * rattle * (0.6f + 0.4f * std::sin(kTau * t / 1.2f)) * Gate(t, 0, len, 0.15f);
    });
    Edges(d, r);
}

// The strike: a snap and a burst of hiss with a rush of air.
static void MakeCobraStrike(std::vector<float>& d, int r, float) {
    Noise n(42);
    Filter hiss(r, 1), air(r, 1.4f);
    Fill(d, r, [&](float t) {
        const float x = n.Next();
        hiss.Run(x, 2800);
        // The rush starts at 2500 Hz and sinks towards 500, passing about 1236 at 0.15 seconds.
        air.Run(x, 500 + 2000 * std::exp(-t / 0.15f));
        float s = hiss.band * Hit(t, 0.01f, 0.16f) + 0.8f * air.band * Hit(t, 0.03f, 0.2f);
        if (t < 0.004f) s += 1 - t / 0.004f;
        return s;
    });
    // A longer edge would blunt the 4 ms snap at the start.
    Edges(d, r, 0.0005f);
}

const MadeClip kCobraRattle{"cobra_rattle", 2.4f, kFx, 0.7f, MakeCobraRattle};
const MadeClip kCobraStrike{"cobra_strike", 0.8f, kFx, 0.85f, MakeCobraStrike};
const MadeClip* const kCobraSounds[2] = {&kCobraRattle, &kCobraStrike};

}  // namespace dl::clips
