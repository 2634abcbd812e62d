#include "monsters/nun/NunSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Standing in the lane: a far choir of three held voices, two of them a semitone apart, beating.
static void MakeNunChant(std::vector<float>& d, int r, float len) {
    FillLoop(d, r, len, 0.6f, [&, n = Noise(241), a = Voice(r), b = Voice(r), c = Voice(r)](float t) mutable {
        const float w = kTau * t / len;
        const float s =
            (0.6f + 0.4f * std::sin(w)) * a.Next(146.8f, 0.5f, n, r, 700, 1150, 2600) +
            (0.6f + 0.4f * std::sin(w + 2.1f)) * b.Next(155.6f, 0.5f, n, r, 650, 1080, 2500) +
            0.7f * (0.6f + 0.4f * std::sin(w + 4.2f)) * c.Next(220.0f, 0.5f, n, r, 500, 900, 2400);
        return s;
    });
}

// Close by: a whisper you cannot make out, breath shaped into syllables, then a sharp intake.
static void MakeNunWhisper(std::vector<float>& d, int r, float len) {
    Noise n(242);
    Voice v(r);
    Filter gasp(r, 2);
    Fill(d, r, [&](float t) {
        const float syllable = 0.5f + 0.5f * std::sin(kTau * 4.5f * t);
        const float s = v.Next(180, 6, n, r, 500 + 400 * syllable, 1300 + 500 * syllable, 2800);
        gasp.Run(n.Next(), 1600 + 1600 * std::max(t - (len - 0.45f), 0.0f));
        return 0.25f * s * Shape(t, 0.05f, len - 0.6f, 0.1f, 0.2f) * (0.4f + 0.6f * syllable) +
               gasp.band * Gate(t, len - 0.45f, 0.35f, 0.08f);
    });
    Edges(d, r);
}

const MadeClip kNunChant{"nun_chant", 4.0f, kFx, 0.45f, MakeNunChant};
const MadeClip kNunWhisper{"nun_whisper", 1.6f, kFx, 0.75f, MakeNunWhisper};

const MadeClip* const kNunSounds[2] = {&kNunChant, &kNunWhisper};

}  // namespace dl::clips
