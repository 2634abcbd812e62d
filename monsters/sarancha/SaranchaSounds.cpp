/*
 * Synthesises the locust's approach and strike sample by sample. Oscillators, filters and noise
 * live outside the lambdas and are captured by reference, because each sample continues from the
 * phase and filter state left by the one before.
 */
#include "monsters/sarancha/SaranchaSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Wings by the hundred: detuned buzzes fluttering together, with a dry chitter over them.
static void MakeSaranchaSwarm(std::vector<float>& d, int r, float len) {
    Noise n(251);
    Filter body(r, 2), chitter(r, 5);
    Osc wing[6], flutter;
    constexpr float kHz[6] = {190, 203, 217, 229, 244, 261};
    FillLoop(d, r, len, 0.4f, [&](float t) {
        float x = 0;
        // Each buzz drifts by 6 Hz either way at its own rate, from 0.3 to 0.8 times a second, so
        // the six wander against each other.
        for (int i = 0; i < 6; ++i)
            x += Saw(wing[i].Next(kHz[i] + 6 * std::sin(kTau * (0.3f + 0.1f * i) * t), r));
        // Swings between 0.2 and 1 and scales both buzz and noise, so they flutter as one.
        const float f = 0.6f + 0.4f * Sine(flutter.Next(35, r));
        body.Run(x * f, 900);
        chitter.Run(n.Next() * f, 3400);
        return 0.5f * body.band + 0.4f * chitter.band;
    });
}

// It strikes: a clack of jaws and a rasping screech.
static void MakeSaranchaScreech(std::vector<float>& d, int r, float) {
    Noise n(252);
    Filter clack(r, 4), rasp(r, 3);
    Osc car, mod;
    Fill(d, r, [&](float t) {
        clack.Run(n.Next() * Hit(t, 0.0005f, 0.02f), 2000);
        const float pulses = 0.5f + 0.5f * Square(t * 60);
        const float tone = Square(car.Next(1400 + 300 * Sine(mod.Next(47, r)), r)) * pulses;
        rasp.Run(tone + 0.5f * n.Next(), 1800);
        return 1.5f * clack.band + Shape(t, 0.03f, 0.35f, 0.3f, 0.3f) * rasp.band;
    });
    // As short as the clack's own 0.0005 attack, so the fade does not swallow it.
    Edges(d, r, 0.0005f);
}

const MadeClip kSaranchaSwarm{"sarancha_swarm", 2.0f, kFx, 0.5f, MakeSaranchaSwarm};
const MadeClip kSaranchaScreech{"sarancha_screech", 1.2f, kFx, 0.8f, MakeSaranchaScreech};

const MadeClip* const kSaranchaSounds[2] = {&kSaranchaSwarm, &kSaranchaScreech};

}  // namespace dl::clips
