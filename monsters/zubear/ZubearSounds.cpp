/*
 * Synthesises the zubear's two clips: the approach sample by sample in a lambda, the roar from
 * constant settings passed as a template argument.
 */
#include "monsters/zubear/ZubearSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Reared up: the roar.
constexpr Cry kZubearRoarCry{302, {0, 0, 1.2f, 0, 0}, {}, {1, 120, 95, 0.8f}, {}, {0.08f, 0.7f, 0.4f}, 1.7f};

// Lumbering up: huffs through the nose, heavy paws, a growl low in the chest.
static void MakeZubearHuff(std::vector<float>& d, int r, float len) {
    FillLoop(d, r, len, 0.4f,
             [&, n = Noise(301), huff = Filter(r, 2.5f), g = Growl(r), paw = Stomp(r)](float t) mutable {
                 // Both clocks wrap every 0.8, half a turn apart: huffs start at 0, 0.8 and 1.6,
                 // paws at 0.4, 1.2 and 2.0. The clip's 2.4 holds three whole rounds, so the beat
                 // survives the loop's seam.
                 const float u = std::fmod(t, 0.8f), p = std::fmod(t + 0.4f, 0.8f);
                 huff.Run(n.Next(), 420);
                 return 1.2f * Hit(u, 0.02f, 0.15f) * huff.band + 0.25f * g.Next(80, 0.3f, 0.7f, n, r) +
                        0.6f * paw.Next(p, 60, 250, n, r);
             });
}

const MadeClip kZubearHuff{"zubear_huff", 2.4f, kFx, 0.55f, MakeZubearHuff};
const MadeClip kZubearRoar{"zubear_roar", 1.8f, kFx, 0.85f, CryRecipe<kZubearRoarCry>};

const MadeClip* const kZubearSounds[2] = {&kZubearHuff, &kZubearRoar};

}  // namespace dl::clips
