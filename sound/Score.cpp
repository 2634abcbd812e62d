#include "sound/Score.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sound/Synth.h"

namespace dl::synth {

namespace {

// How often, in samples, the moving filters are tuned again.
constexpr size_t kRetune = 32;

// In over `swell`, held, out over `fade`, every edge a half cosine: a note starts and ends at
// exactly nothing, with no corner to click.
float Envelope(float t, const Note& n) {
    if (t < 0) return 0;
    if (t < n.swell) return 0.5f - 0.5f * std::cos(3.14159265f * t / n.swell);
    t -= n.swell;
    if (t < n.hold) return 1;
    t -= n.hold;
    if (t < n.fade) return 0.5f + 0.5f * std::cos(3.14159265f * t / n.fade);
    return 0;
}

float Length(const Note& n) {
    return n.swell + n.hold + n.fade;
}

struct Place {
    float l = 0, r = 0;
};

Place At(float pan) {
    Place p;
    Pan(std::clamp(pan, -1.0f, 1.0f), p.l, p.r);
    return p;
}

struct Formants {
    float a, b, c;
};

Formants Of(Vowel v) {
    switch (v) {
        case Vowel::Oo:
            return {300, 870, 2240};
        case Vowel::Oh:
            return {450, 800, 2830};
        case Vowel::Ah:
            break;
    }
    return {730, 1090, 2440};
}

}  // namespace

void Svf::Tune(int rate, float hz) {
    // Held well below the Nyquist limit, where this filter stays stable.
    const float r = static_cast<float>(rate);
    f = 2 * std::sin(3.14159265f * std::min(hz, r * 0.16f) / r);
}

void Pan(float pan, float& l, float& r) {
    const float a = (pan + 1) * 0.25f * 3.14159265f;
    l = std::cos(a);
    r = std::sin(a);
}

void Strings(Stereo& out, const Note& n, float tremolo) {
    const int rate = out.rate();
    Noise rnd(n.seed);
    struct Player {
        Osc saw, vib;
        float detune = 1, vibHz = 5;
        Place at;
    };
    std::array<Player, 3> players{};
    for (size_t k = 0; k < players.size(); ++k) {
        Player& p = players[k];
        const float side = static_cast<float>(k) - 1;
        p.detune = 1 + 0.0035f * side + 0.0012f * rnd.Next();
        p.vibHz = 4.4f + 1.2f * rnd.Unit();
        p.vib.phase = rnd.Unit();
        p.at = At(n.pan + side * n.spread);
    }
    // Each ear's section through the strings' top, which opens as the bow presses, and a wooden
    // body resonance in the middle of the band.
    std::array<Svf, 2> top{Svf(rate, 800, 0.8f), Svf(rate, 800, 0.8f)};
    std::array<Svf, 2> body{Svf(rate, 480, 2.5f), Svf(rate, 480, 2.5f)};
    Osc trem;
    const size_t start = Samples(rate, n.at), len = Samples(rate, Length(n));
    for (size_t i = 0; i < len; ++i) {
        const float t = TimeOf(i, rate);
        const float e = Envelope(t, n);
        if (i % kRetune == 0)
            for (Svf& f : top) f.Tune(rate, n.hz * (2 + 6 * e) + 300);
        float l = 0, r = 0;
        // One bow's hiss for the section: each ear hears it through its own players.
        const float hiss = 0.12f * rnd.Next();
        const float settle = 0.004f * std::min(t / 1.5f, 1.0f);
        for (Player& p : players) {
            // The vibrato comes in as the note settles.
            const float vib = 1 + settle * Tri(p.vib.Next(p.vibHz, rate));
            const float s = Saw(p.saw.Next(n.hz * p.detune * vib, rate)) + hiss;
            l += s * p.at.l;
            r += s * p.at.r;
        }
        const float shake = tremolo > 0 ? 0.55f + 0.45f * Tri(trem.Next(tremolo, rate)) : 1.0f;
        const float g = n.gain * e * shake;
        top[0].Run(l);
        top[1].Run(r);
        body[0].Run(l);
        body[1].Run(r);
        out.Add(start + i, g * (top[0].low + 0.6f * body[0].Peak()), 1, 0);
        out.Add(start + i, g * (top[1].low + 0.6f * body[1].Peak()), 0, 1);
    }
}

void Choir(Stereo& out, const Note& n, Vowel from, Vowel to) {
    const int rate = out.rate();
    Noise rnd(n.seed);
    struct Singer {
        Osc saw, vib;
        float detune = 1, wander = 0, aim = 0;
        float soft = 0;  // the throat's one-pole, softening the buzz
    };
    std::array<Singer, 4> singers{};
    for (size_t k = 0; k < singers.size(); ++k) {
        singers[k].detune = 1 + 0.006f * (static_cast<float>(k) - 1.5f) + 0.002f * rnd.Next();
        singers[k].vib.phase = rnd.Unit();
    }
    const Place left = At(n.pan - n.spread), right = At(n.pan + n.spread);
    const Formants a = Of(from), b = Of(to);
    // Two formant banks, one for each side's pair of singers.
    std::array<std::array<Svf, 3>, 2> banks{{{Svf(rate, a.a, 6), Svf(rate, a.b, 8), Svf(rate, a.c, 10)},
                                             {Svf(rate, a.a, 6), Svf(rate, a.b, 8), Svf(rate, a.c, 10)}}};
    const size_t start = Samples(rate, n.at), len = Samples(rate, Length(n));
    const float total = Length(n);
    for (size_t i = 0; i < len; ++i) {
        const float t = TimeOf(i, rate);
        const float e = Envelope(t, n);
        if (i % kRetune == 0) {
            const float k = t / total;
            for (auto& bank : banks) {
                bank[0].Tune(rate, a.a + (b.a - a.a) * k);
                bank[1].Tune(rate, a.b + (b.b - a.b) * k);
                bank[2].Tune(rate, a.c + (b.c - a.c) * k);
            }
            // Each voice's pitch drifts, as no singer holds a note dead still.
            for (Singer& s : singers) {
                if (i % (kRetune * 64) == 0) s.aim = 0.004f * rnd.Next();
                s.wander += (s.aim - s.wander) * 0.02f;
            }
        }
        std::array<float, 2> side{};
        for (size_t k = 0; k < singers.size(); ++k) {
            Singer& s = singers[k];
            const float vib =
                1 + s.wander + 0.005f * Tri(s.vib.Next(5.2f + 0.3f * static_cast<float>(k), rate));
            const float buzz = Saw(s.saw.Next(n.hz * s.detune * vib, rate));
            s.soft += (buzz - s.soft) * 0.35f;
            side[k / 2] += s.soft;
        }
        // Each side's breath.
        side[0] += 0.5f * rnd.Next();
        side[1] += 0.5f * rnd.Next();
        for (size_t c = 0; c < 2; ++c) {
            auto& bank = banks[c];
            for (Svf& f : bank) f.Run(side[c]);
            const float v = n.gain * e * (bank[0].Peak() + 0.6f * bank[1].Peak() + 0.3f * bank[2].Peak());
            const Place& p = c ? right : left;
            out.Add(start + i, v, p.l, p.r);
        }
    }
}

void Drum(Stereo& out, const Note& n) {
    const int rate = out.rate();
    Noise rnd(n.seed);
    Osc skin;
    Svf thump(rate, 180, 0.7f), shell(rate, 300 + n.hz * 3, 3), click(rate, 1500, 1.5f);
    const Place p = At(n.pan), knock = At(n.pan + n.spread);
    const size_t start = Samples(rate, n.at), len = Samples(rate, n.fade * 1.5f);
    for (size_t i = 0; i < len; ++i) {
        const float t = TimeOf(i, rate);
        const float boom =
            Hit(t, 0.004f, n.fade * 0.3f) * Sine(skin.Next(n.hz * (1 + 0.5f * std::exp(-t / 0.06f)), rate));
        const float noise = rnd.Next();
        thump.Run(noise * Hit(t, 0.001f, 0.03f));
        shell.Run(noise * Hit(t, 0.002f, 0.12f));
        click.Run(noise * Hit(t, 0.0005f, 0.008f));
        out.Add(start + i, n.gain * (0.6f * boom + 2 * thump.low), p.l, p.r);
        out.Add(start + i, n.gain * (5 * shell.Peak() + 1.5f * click.Peak()), knock.l, knock.r);
    }
}

void Pluck(Stereo& out, const Note& n) {
    const int rate = out.rate();
    Noise rnd(n.seed);
    const size_t period = std::max<size_t>(2, static_cast<size_t>(static_cast<float>(rate) / n.hz));
    std::vector<float> loop(period);
    // A soft burst: noise smoothed twice, so the string starts warm rather than bright.
    float a = 0, b = 0;
    for (float& x : loop) {
        a += (rnd.Next() - a) * 0.5f;
        b += (a - b) * 0.5f;
        x = b;
    }
    // Each time round the loop loses its share of 60 dB over the fade.
    const float keep = std::pow(0.001f, 1 / (n.hz * n.fade));
    const Place p = At(n.pan);
    const size_t start = Samples(rate, n.at), len = Samples(rate, n.fade * 1.1f);
    float prev = 0;
    for (size_t i = 0; i < len; ++i) {
        const size_t at = i % period;
        const float y = loop[at];
        loop[at] = keep * 0.5f * (y + prev);
        prev = y;
        // The last tenth fades to nothing, so the note ends clean.
        const float tail = std::min(1.0f, static_cast<float>(len - i) / (0.1f * static_cast<float>(len)));
        out.Add(start + i, n.gain * y * tail, p.l, p.r);
    }
}

}  // namespace dl::synth
