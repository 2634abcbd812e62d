#include "monsters/alien/AlienSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Out in the dark: quick metallic chirps bending upwards, a dry clicking, a hum under them.
static void MakeAlienChitter(std::vector<float>& d, int r, float len) {
    Noise n(201);
    Filter click(r, 6), hum(r, 4);
    Osc car, mod, swell;
    FillLoop(d, r, len, 0.4f, [&](float t) {
        const float s = 0.5f + 0.5f * Sine(swell.Next(0.7f, r));
        const float chirp = std::fmod(t * 7.3f, 1.0f);
        const float m = Sine(mod.Next(310 + 40 * s, r));
        const float tone = Sine(car.Next(950 + 600 * chirp + 220 * m, r)) * Hit(chirp, 0.01f, 0.05f);
        click.Run(std::fmod(t * 17.0f, 1.0f) < 0.06f ? n.Next() : 0.0f, 2600);
        hum.Run(n.Next(), 480);
        return 0.6f * tone * (0.4f + 0.6f * s) + 0.8f * click.band + 0.3f * hum.band;
    });
}

// It is suddenly at you: a shriek falling from high, ringing like bent metal, on a rush of air.
static void MakeAlienLunge(std::vector<float>& d, int r, float) {
    Noise n(202);
    Filter air(r, 1.2f);
    Osc car, mod;
    Fill(d, r, [&](float t) {
        const float hz = 700 + 1700 * std::exp(-t / 0.35f);
        const float s = Sine(car.Next(hz + 0.8f * hz * Sine(mod.Next(hz * 0.51f, r)), r));
        air.Run(n.Next(), 1800 * std::exp(-t / 0.4f) + 300);
        return Drive(Shape(t, 0.015f, 0.25f, 0.3f, 0.4f) * (0.8f * s + 0.7f * air.band), 1.5f);
    });
    Edges(d, r);
}

const MadeClip kAlienChitter{"alien_chitter", 2.4f, kFx, 0.5f, MakeAlienChitter};
const MadeClip kAlienLunge{"alien_lunge", 1.2f, kFx, 0.85f, MakeAlienLunge};

const MadeClip* const kAlienSounds[2] = {&kAlienChitter, &kAlienLunge};

}  // namespace dl::clips
