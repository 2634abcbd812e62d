#include "monsters/slenderman/SlenderSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// The figure's static: a broken set hissing, crackling and humming.
static void MakeSlenderStatic(std::vector<float>& d, int r, float len) {
    Noise n(51);
    Filter band(r, 0.7f), hum(r, 1.5f);
    Osc mains;
    float level = 1;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        if (i % Samples(r, 0.05f) == 0) level = 0.4f + 0.6f * n.Unit();
        band.Run(n.Next(), 2500);
        float s = level * band.band;
        if (n.Unit() > 0.9993f) s += n.Next() * 2.5f;  // crackle
        // The mains' buzz by its harmonics, which a small speaker still plays.
        hum.Run(Square(mains.Next(50, r)), 350);
        s += 0.4f * hum.band;
        d[i] = s * Gate(t, 0, len, 0.3f);
    }
    Edges(d, r);
}

const MadeClip kSlenderStatic{"slender_static", 6.0f, kFx, 0.7f, MakeSlenderStatic};
const MadeClip* const kSlenderSounds[1] = {&kSlenderStatic};

}  // namespace dl::clips
