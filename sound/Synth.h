#pragma once
// The pieces the clips are made of: a repeatable noise, a resonant filter, envelopes, and the
// finishing steps (seamless loops, edges without clicks, a set peak). Plain maths on floats.
#include <cstdint>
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

// The buffer holds `loop` seconds plus a tail; the tail is faded over the start and cut off, so the
// end runs into the start without a seam.
void CloseLoop(std::vector<float>& d, int rate, float loop);
// Fades of a few milliseconds at the start and end, so a clip starts and stops without a click.
void Edges(std::vector<float>& d, int rate, float in = 0.003f, float out = 0.01f);
// Scales to the given peak; a silent buffer stays silent.
void Peak(std::vector<float>& d, float peak);

}  // namespace dl::synth
