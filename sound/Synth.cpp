/*
 * Turns times and phases into sample values, then finishes whole buffers. The envelopes and waves
 * keep no state, while a filter carries low and band from one sample to the next, so its input
 * must arrive in order. MakeCry joins the two kinds: it sums voice, growl and hiss for each
 * sample, shapes and drives the sum, then fades the buffer's ends.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace dl::synth {

void Filter::Run(float in, float cutoff) {
    // Held well below the Nyquist limit, where this filter stays stable.
    const float f = 2 * std::sin(3.14159265f * std::min(cutoff, rate_ * 0.16f) / rate_);
    // Order matters: low takes the band of the previous sample, and high takes the low just
    // updated.
    low += f * band;
    high = in - low - damp_ * band;
    band += f * high;
}

float Hit(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// The ramps lie inside the span, so a length under two ramps never reaches 1: length 0.1 with ramp
// 0.1 tops out at 0.5.
float Gate(float t, float start, float length, float ramp) {
    const float a = (t - start) / ramp, b = (start + length - t) / ramp;
    return std::clamp(std::min(a, b), 0.0f, 1.0f);
}

float Shape(float t, float attack, float body, float decay, float sag) {
    if (t < 0) return 0;
    if (t < attack) return std::sin(0.5f * 3.14159265f * t / attack);
    t -= attack;
    // Ends at 1 - sag, the level the decay starts from. A body of 0 skips this line and its
    // division.
    if (t < body) return 1 - sag * t / body;
    return (1 - sag) * std::exp(-(t - body) / decay);
}

float Saw(float phase) {
    return 2 * (phase - std::floor(phase)) - 1;
}

float Square(float phase) {
    return phase - std::floor(phase) < 0.5f ? 1.0f : -1.0f;
}

float Tri(float phase) {
    // Starts at its trough: phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1.
    return 1 - 4 * std::fabs(phase - std::floor(phase) - 0.5f);
}

float Drive(float x, float amount) {
    return std::tanh(x * amount) / std::tanh(amount);
}

void Bell(std::vector<float>& d, int rate, float at, float hz, float gain, float ring, bool wrap) {
    // After five decays about e^-5, or 0.7 %, of the level is left, so little is cut off.
    const size_t start = Samples(rate, at), n = Samples(rate, ring * 5);
    for (size_t k = 0; k < n; ++k) {
        size_t i = start + k;
        if (i >= d.size()) {
            if (!wrap) break;
            i %= d.size();
        }
        const float t = TimeOf(k, rate);
        const float e = Hit(t, 0.004f, ring);
        d[i] += gain * e * (Sine(hz * t) + 0.3f * Sine(2.76f * hz * t) * std::exp(-t / (ring * 0.3f)));
    }
}

void MakeCry(std::vector<float>& d, int rate, const Cry& c) {
    Noise n(c.seed);
    Voice v(rate);
    Growl g(rate);
    Filter hiss(rate, 1.2f);
    const Cry::Pitch& p = c.pitch;
    Fill(d, rate, [&](float t) {
        const float k = std::min(t / p.glide, 1.0f);
        const float hz = p.from + (p.to - p.from) * k + p.shake * std::sin(kTau * p.shakeHz * t);
        float s = 0;
        // The parts share one noise, so switching one on changes the draws the others get.
        if (c.voice.level > 0)
            s += c.voice.level * v.Next(hz, c.voice.breath, n, rate, c.voice.f1, c.voice.f2, c.voice.f3);
        if (c.growl.level > 0)
            s += c.growl.level *
                 g.Next(c.growl.from + (c.growl.to - c.growl.from) * k, k, c.growl.rough, n, rate);
        if (c.hiss.level > 0) {
            hiss.Run(n.Next(), c.hiss.hz);
            s += c.hiss.level * hiss.band;
        }
        // The shape comes before the drive, so the grit eases off as the cry dies away.
        return Drive(Shape(t, c.shape.attack, c.shape.body, c.shape.decay) * s, c.drive);
    });
    Edges(d, rate);
}

void CloseLoop(std::vector<float>& d, int rate, float loop, int channels) {
    // Cut to whole frames before multiplying by channels, so a stereo loop never ends between left
    // and right.
    const size_t n = static_cast<size_t>(loop * static_cast<float>(rate)) * static_cast<size_t>(channels);
    if (d.size() <= n) return;
    const size_t tail = d.size() - n;
    for (size_t i = 0; i < tail && i < n; ++i) {
        // Equal power across the seam, so a steady sound keeps its level through it.
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(tail);
        // At i = 0 this is nearly all d[n], the sample that followed the last one kept, so the
        // wrap carries straight on.
        d[i] = d[i] * std::sin(x * kTau / 4) + d[n + i] * std::cos(x * kTau / 4);
    }
    d.resize(n);
}

void Edges(std::vector<float>& d, int rate, float in, float out) {
    const size_t a = std::min(d.size(), static_cast<size_t>(in * static_cast<float>(rate)));
    const size_t b = std::min(d.size(), static_cast<size_t>(out * static_cast<float>(rate)));
    for (size_t i = 0; i < a; ++i) d[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (size_t i = 0; i < b; ++i) d[d.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(b);
}

void Peak(std::span<float> d, float peak) {
    float m = 0;
    for (float x : d) m = std::max(m, std::fabs(x));
    if (m <= 0) return;
    for (float& x : d) x *= peak / m;
}

}  // namespace dl::synth
