#include "monsters/trex/TrexSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Coming on fast: heavy strides, and a snort of breath every other one.
static void MakeTrexSteps(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len + 0.4f), 0);
    Noise n(281);
    Stomp step(r);
    Filter snort(r, 3);
    Fill(d, r, [&](float t) {
        const float u = std::fmod(t, 0.6f), w = std::fmod(t + 0.3f, 1.2f);
        snort.Run(n.Next(), 650 + 300 * std::exp(-w / 0.1f));
        return 0.6f * step.Next(u, 45, 520, n, r) + 2.0f * Hit(w, 0.03f, 0.18f) * snort.band;
    });
    CloseLoop(d, r, len);
}

// At you: the roar, two throats at once, falling.
static void MakeTrexRoar(std::vector<float>& d, int r, float) {
    Noise n(282);
    Growl a(r), b(r);
    Fill(d, r, [&](float t) {
        const float hz = 90 - 30 * std::min(t / 1.5f, 1.0f);
        const float s = a.Next(hz, 1, 1, n, r) + 0.6f * b.Next(hz * 1.5f, 0.8f, 0.9f, n, r);
        return Drive(Shape(t, 0.1f, 0.8f, 0.5f, 0.3f) * s, 1.8f);
    });
    Edges(d, r);
}

const MadeClip kTrexSteps{"trex_steps", 2.4f, kFx, 0.6f, MakeTrexSteps};
const MadeClip kTrexRoar{"trex_roar", 2.0f, kFx, 0.85f, MakeTrexRoar};

const MadeClip* const kTrexSounds[2] = {&kTrexSteps, &kTrexRoar};

}  // namespace dl::clips
