#include "monsters/penywise/PennywiseSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Big shoes squeaking closer, and a music box gone out of tune; loops.
static void MakeClownWalk(std::vector<float>& d, int r, float len) {
    for (int step = 0; step < static_cast<int>(len * 2); ++step) {
        const float at = 0.5f * static_cast<float>(step);
        for (size_t k = 0; k < Samples(r, 0.12f); ++k) {
            const size_t i = (Samples(r, at) + k) % d.size();
            const float t = TimeOf(k, r);
            float s = Hit(t, 0.002f, 0.04f) * Sine((80 - 100 * t) * t);
            if (step % 2 == 0) s += 0.35f * Gate(t, 0.01f, 0.06f, 0.01f) * Sine((1400 + 4000 * t) * t);
            d[i] += s;
        }
    }
    constexpr float kTune[] = {659.3f, 622.3f, 659.3f, 493.9f, 587.3f, 523.3f, 440.0f, 0.0f};
    for (int k = 0; k < 8; ++k)
        if (kTune[k] > 0)
            Bell(d, r, 0.5f * static_cast<float>(k),
                 kTune[k] * (1 + 0.012f * std::sin(static_cast<float>(k))), 0.25f, 0.3f, true);
}

// "Ha, ha, ha": six syllables, each lower than the last.
static void MakeClownLaugh(std::vector<float>& d, int r, float) {
    Noise n(121);
    Voice v(r);
    Fill(d, r, [&](float t) {
        const int syl = static_cast<int>(t / 0.26f);
        const float ts = t - 0.26f * static_cast<float>(syl);
        const float hz = 310 - 12 * static_cast<float>(syl) - 60 * ts;
        const float e = syl < 6 ? Hit(ts, 0.015f, 0.07f) : 0.0f;
        return e * v.Next(hz, 0.5f, n, r, 800, 1250, 2600);
    });
    Edges(d, r);
}

// The clown's scream: higher and harsher than any other, rising.
static void MakeClownScream(std::vector<float>& d, int r, float len) {
    Noise n(131);
    Voice v(r);
    Fill(d, r, [&](float t) {
        const float hz = 700 + 220 * t / len + 30 * std::sin(kTau * 11 * t);
        const float s = v.Next(hz, 1.2f, n, r, 1000, 1700, 3200);
        return Drive(s, 1.7f) * Shape(t, 0.05f, 1.0f, 0.3f, 0.3f);
    });
    Edges(d, r);
}

const MadeClip kClownWalk{"clown_walk", 4.0f, kFx, 0.6f, MakeClownWalk};
const MadeClip kClownLaugh{"clown_laugh", 1.8f, kFx, 0.85f, MakeClownLaugh};
// A held, dense voice: loud enough at a lower peak.
const MadeClip kClownScream{"clown_scream", 2.2f, kFx, 0.6f, MakeClownScream};
const MadeClip* const kPennywiseSounds[3] = {&kClownWalk, &kClownLaugh, &kClownScream};

}  // namespace dl::clips
