/*
 * Synthesises the shark's one clip: a splash of filtered noise over a low thump, with nine bubbles
 * mixed in. Fill writes the buffer first, the bubbles add to it, and Edges comes last to finish
 * the whole mix.
 */
#include "monsters/jawshark/JawsharkSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// The shark breaks the surface: a splash and its bubbles.
static void MakeSharkSplash(std::vector<float>& d, int r, float) {
    Noise n(61), bubbles(62);
    Filter f(r, 0.8f);
    Osc thunk;
    Fill(d, r, [&](float t) {
        f.Run(n.Next(), 400 + 6000 * std::exp(-t / 0.15f));
        return f.low * Hit(t, 0.01f, 0.3f) + 0.6f * Hit(t, 0.002f, 0.08f) * Sine(thunk.Next(70, r));
    });
    for (int k = 0; k < 9; ++k) {
        const float at = 0.15f + 0.7f * bubbles.Unit(), hz = 300 + 500 * bubbles.Unit();
        for (size_t j = 0; j < Samples(r, 0.06f); ++j) {
            const size_t i = Samples(r, at) + j;
            if (i >= d.size()) break;
            const float t = TimeOf(j, r);
            // The phase is hz * t + 4000 * t * t, so the pitch climbs 8000 Hz a second: a bubble
            // that starts at 300 Hz ends near 780.
            d[i] += 0.3f * Hit(t, 0.002f, 0.02f) * Sine((hz + 4000 * t) * t);
        }
    }
    Edges(d, r);
}

const MadeClip kSharkSplash{"shark_splash", 1.0f, kFx, 0.8f, MakeSharkSplash};
const MadeClip* const kJawsharkSounds[1] = {&kSharkSplash};

}  // namespace dl::clips
