#include "monsters/zubear/ZubearSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Lumbering up: huffs through the nose, heavy paws, a growl low in the chest.
static void MakeZubearHuff(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len + 0.4f), 0);
    Noise n(301);
    Filter huff(r, 2.5f);
    Growl g(r);
    Stomp paw(r);
    Fill(d, r, [&](float t) {
        const float u = std::fmod(t, 0.8f), p = std::fmod(t + 0.4f, 0.8f);
        huff.Run(n.Next(), 420);
        return 1.2f * Hit(u, 0.02f, 0.15f) * huff.band + 0.25f * g.Next(80, 0.3f, 0.7f, n, r) +
               0.6f * paw.Next(p, 60, 250, n, r);
    });
    CloseLoop(d, r, len);
}

// Reared up: the roar.
static void MakeZubearRoar(std::vector<float>& d, int r, float) {
    Noise n(302);
    Growl g(r);
    Fill(d, r, [&](float t) {
        const float s = g.Next(120 - 25 * std::min(t / 1.2f, 1.0f), std::min(t / 0.25f, 1.0f), 0.8f, n, r);
        return Drive(Shape(t, 0.08f, 0.7f, 0.4f, 0.3f) * s, 1.7f);
    });
    Edges(d, r);
}

const MadeClip kZubearHuff{"zubear_huff", 2.4f, kFx, 0.55f, MakeZubearHuff};
const MadeClip kZubearRoar{"zubear_roar", 1.8f, kFx, 0.85f, MakeZubearRoar};

const MadeClip* const kZubearSounds[2] = {&kZubearHuff, &kZubearRoar};

}  // namespace dl::clips
