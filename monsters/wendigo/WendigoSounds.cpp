#include "monsters/wendigo/WendigoSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Hungry: a rasping breath in and out, and antlers knocking.
static void MakeWendigoBreath(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len + 0.3f), 0);
    Noise n(291);
    Voice rasp(r);
    Filter knock(r, 9);
    Fill(d, r, [&](float t) {
        const float u = std::fmod(t, len / 2) / (len / 2);  // one breath in, one out
        const float breath = std::sin(3.14159265f * u);
        const float s = rasp.Next(95, 5, n, r, 900 + 400 * u, 1700, 2900);
        const float k = std::fmod(t, 0.7f);
        knock.Run(k < 0.003f ? 1.0f : 0.0f, 1400);
        return 0.3f * breath * breath * s + 2.0f * knock.band;
    });
    CloseLoop(d, r, len);
}

// On you: a screech over a growl, the pitch shaking loose.
static void MakeWendigoScreech(std::vector<float>& d, int r, float) {
    Noise n(292);
    Voice v(r);
    Growl g(r);
    Fill(d, r, [&](float t) {
        const float hz = 700 + 500 * std::min(t / 0.3f, 1.0f) + 80 * std::sin(kTau * 13 * t);
        const float s = v.Next(hz, 0.5f, n, r, 900, 2000, 3200) + 0.6f * g.Next(150, 1, 1, n, r);
        return Drive(Shape(t, 0.02f, 0.45f, 0.35f, 0.3f) * s, 1.5f);
    });
    Edges(d, r);
}

const MadeClip kWendigoBreath{"wendigo_breath", 2.0f, kFx, 0.5f, MakeWendigoBreath};
const MadeClip kWendigoScreech{"wendigo_screech", 1.4f, kFx, 0.85f, MakeWendigoScreech};

const MadeClip* const kWendigoSounds[2] = {&kWendigoBreath, &kWendigoScreech};

}  // namespace dl::clips
