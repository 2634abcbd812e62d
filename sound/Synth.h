#pragma once
// The pieces the clips are made of: a repeatable noise, a resonant filter, oscillators, envelopes,
// a bell and a voice, and the finishing steps (seamless loops, edges without clicks, a set peak).
// Plain maths on floats.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dl::synth {

constexpr float kTau = 6.28318531f;

// White noise in -1..1 from a seed of its own, so every start makes the same clips and the game's
// shared random draws are never touched.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
    float Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(s_) * (2.0f / 4294967295.0f) - 1.0f;
    }
    // 0..1
    float Unit() { return 0.5f * (Next() + 1); }

private:
    uint32_t s_;
};

// A state-variable filter: low, band and high pass of one input at once; the cutoff may move
// from sample to sample.
class Filter {
public:
    Filter(int rate, float q) : rate_(static_cast<float>(rate)), damp_(1 / q) {}
    void Run(float in, float cutoff);
    float low = 0, band = 0, high = 0;

private:
    float rate_, damp_;
};

// Something that sounds over time: a phase that follows a changing pitch.
struct Osc {
    float phase = 0;
    float Next(float hz, int rate) {
        const float p = phase;
        phase += hz / static_cast<float>(rate);
        phase -= std::floor(phase);
        return p;
    }
};

inline float Sine(float phase) {
    return std::sin(kTau * phase);
}

inline size_t Samples(int rate, float seconds) {
    return static_cast<size_t>(seconds * static_cast<float>(rate));
}

inline float TimeOf(size_t i, int rate) {
    return static_cast<float>(i) / static_cast<float>(rate);
}

// Sets each sample of d, in order, to f(t) at its time t in seconds.
template <class F>
void Fill(std::vector<float>& d, int rate, F f) {
    for (size_t i = 0; i < d.size(); ++i) d[i] = f(TimeOf(i, rate));
}

// 0 at t = 0, 1 after `attack` seconds, then falling by e every `decay` seconds.
float Hit(float t, float attack, float decay);
// 1 inside [start, start + length], with linear ramps of `ramp` seconds at both ends.
float Gate(float t, float start, float length, float ramp);
// A wave of phase 0..1.
float Saw(float phase);
float Square(float phase);
float Tri(float phase);
// Soft clipping, for grit that never exceeds ±1.
float Drive(float x, float amount);

// A bell-like note: a sine with an inharmonic partial, struck and ringing out; added around the end
// of the buffer back onto its start, for clips that loop.
void Bell(std::vector<float>& d, int rate, float at, float hz, float gain, float ring, bool wrap);

// A throaty voice: a buzzing source through three vowel formants.
struct Voice {
    Filter f1, f2, f3;
    Osc osc;
    explicit Voice(int rate) : f1(rate, 8), f2(rate, 9), f3(rate, 10) {}
    float Next(float hz, float breath, Noise& n, int rate, float a, float b, float c) {
        const float src = Saw(osc.Next(hz, rate)) + breath * n.Next();
        f1.Run(src, a);
        f2.Run(src, b);
        f3.Run(src, c);
        return f1.band + 0.7f * f2.band + 0.4f * f3.band;
    }
};

// A beast's throat: the voice above, roughened by a fast flutter of its pitch, its formants opening
// from a closed "oo" (open 0) to a wide "ah" (open 1) as it swells.
struct Growl {
    Voice v;
    Osc flutter;
    explicit Growl(int rate) : v(rate) {}
    float Next(float hz, float open, float rough, Noise& n, int rate) {
        const float f = hz * (1 + rough * 0.25f * Sine(flutter.Next(23 + 9 * rough, rate)));
        return v.Next(f, 0.2f + 0.6f * rough, n, rate, 350 + 450 * open, 800 + 700 * open, 2300 + 500 * open);
    }
};

// Something heavy landing, t seconds ago: a falling boom for the body and a knock of noise around
// `knock` Hz, so a small speaker that plays no boom still hears the step.
struct Stomp {
    Filter knock;
    Osc boom;
    explicit Stomp(int rate) : knock(rate, 2.5f) {}
    float Next(float t, float hz, float knockHz, Noise& n, int rate) {
        knock.Run(n.Next() * Hit(t, 0.001f, 0.05f), knockHz);
        return Hit(t, 0.004f, 0.15f) * Sine(boom.Next(hz * (1 + 1.5f * std::exp(-t / 0.04f)), rate)) +
               3.5f * knock.band;
    }
};

// Attack, body and decay, for stingers that swell and die rather than stand as a block: a curved
// rise over `attack` seconds, a body of `body` seconds sagging by `sag` of its level, then a fall by
// e every `decay` seconds.
float Shape(float t, float attack, float body, float decay, float sag = 0.3f);

// A creature's cry, for the strikes that are one: a voice gliding from `from` to `to` Hz over
// `glide` seconds with a vibrato, through three formants; under it a growling throat gliding the
// same way and opening as it goes; over it a band of hiss. It swells, sags and dies away (Shape),
// then is driven. A part at level 0 is left out. Written in order: {seed, {from, to, glide, vibrato
// Hz, vibrato depth}, {voice, breath, f1, f2, f3}, {growl, from, to, rough}, {hiss, Hz}, {attack,
// body, decay}, drive}.
struct Cry {
    struct Pitch {
        float from = 0, to = 0, glide = 1, shakeHz = 0, shake = 0;
    };
    struct Voiced {
        float level = 0, breath = 0, f1 = 0, f2 = 0, f3 = 0;
    };
    struct Growled {
        float level = 0, from = 0, to = 0, rough = 0;
    };
    struct Hissed {
        float level = 0, hz = 0;
    };
    struct Envelope {
        float attack = 0.05f, body = 0.5f, decay = 0.3f;
    };
    uint32_t seed = 1;
    Pitch pitch{};
    Voiced voice{};
    Growled growl{};
    Hissed hiss{};
    Envelope shape{};
    float drive = 1;
};
void MakeCry(std::vector<float>& d, int rate, const Cry& c);
// A clip's recipe for the cry C.
template <const Cry& C>
void CryRecipe(std::vector<float>& d, int rate, float) {
    MakeCry(d, rate, C);
}

// The buffer holds `loop` seconds plus a tail; the tail is faded over the start and cut off, so the
// end runs into the start without a seam. A stereo buffer is faded the same, its pairs kept.
void CloseLoop(std::vector<float>& d, int rate, float loop, int channels = 1);
// A loop of `len` seconds whose sample at time t is f(t): made `tail` seconds longer, the extra
// faded over the start (CloseLoop).
template <class F>
void FillLoop(std::vector<float>& d, int rate, float len, float tail, F f) {
    d.assign(Samples(rate, len + tail), 0);
    Fill(d, rate, f);
    CloseLoop(d, rate, len);
}

// Fades of a few milliseconds at the start and end, so a clip starts and stops without a click.
void Edges(std::vector<float>& d, int rate, float in = 0.003f, float out = 0.01f);
// Scales to the given peak; a silent buffer stays silent.
void Peak(std::span<float> d, float peak);

}  // namespace dl::synth
