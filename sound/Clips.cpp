#include "sound/Clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "sound/Score.h"
#include "sound/Synth.h"

namespace dl::clips {

namespace {

using namespace synth;

// ---------------------------------------------------------------- the run

// The score is written for the instruments of sound/Score.h, in stereo: each note has its place
// between the ears and its players spread round it.

// The run's bed, always there: detuned low saws through a slowly breathing filter and a sub swell,
// a different few cents in each ear; wind and its upper hiss, each ear its own; a low cluster of
// bowed notes a semitone apart passing from side to side; and every 12 s a far metal groan, now
// on one side, now the other.
void MakeRunTrack(std::vector<float>& d, int r, float len) {
    d.assign(2 * Samples(r, len + 2), 0);  // a tail to close the loop with
    Stereo out(d, r);
    std::array<Noise, 2> n{Noise(11), Noise(12)};
    std::array<Svf, 2> drone{Svf(r, 400, 1.2f), Svf(r, 400, 1.2f)}, wind{Svf(r, 600, 3), Svf(r, 600, 3)},
        air{Svf(r, 1700, 2), Svf(r, 1700, 2)};
    std::array<std::array<Osc, 4>, 2> saws{};
    Osc sub;
    float breathe = 0, gust = 0;
    for (size_t i = 0; i < out.frames(); ++i) {
        const float t = TimeOf(i, r);
        if (i % 32 == 0) {
            breathe = 0.5f + 0.5f * std::sin(kTau * t / 16);
            gust = 0.5f + 0.5f * std::sin(kTau * t / 12 + 1);
            for (size_t c = 0; c < 2; ++c) {
                drone[c].Tune(r, 180 + 420 * breathe);
                wind[c].Tune(r, 350 + 500 * (c ? 1 - gust : gust));
                air[c].Tune(r, 1400 + 600 * breathe);
            }
        }
        const float low = 0.3f * Sine(sub.Next(27.5f, r)) * (0.4f + 0.6f * breathe);
        for (size_t c = 0; c < 2; ++c) {
            const float k = c ? 1.003f : 1.0f;
            auto& o = saws[c];
            const float x = Saw(o[0].Next(55 * k, r)) + Saw(o[1].Next(55.3f / k, r)) +
                            0.7f * Saw(o[2].Next(82.2f * k, r)) + 0.4f * Saw(o[3].Next(110.4f / k, r));
            drone[c].Run(x);
            wind[c].Run(n[c].Next());
            air[c].Run(n[c].Next());
            const float s = 0.35f * drone[c].low + low + 0.5f * wind[c].band * (0.3f + 0.7f * breathe) +
                            0.45f * air[c].band;
            out.Add(i, s, c ? 0.0f : 1.0f, c ? 1.0f : 0.0f);
        }
    }
    CloseLoop(d, r, len, 2);
    Stereo loop(d, r);
    // The cluster: A, B flat and E, a note every 6 s held for 12, so two or three always sound.
    constexpr float kCluster[] = {220.0f, 233.1f, 329.6f, 233.1f};
    for (int k = 0; k < 8; ++k) {
        const float side = k % 2 ? 0.55f : -0.55f;
        Strings(loop, {.at = 6.0f * static_cast<float>(k),
                       .hz = kCluster[k % 4],
                       .hold = 4,
                       .swell = 4,
                       .fade = 4,
                       .gain = 0.3f,
                       .pan = side,
                       .spread = 0.3f,
                       .seed = 300 + static_cast<uint32_t>(k)});
    }
    // The groan: inharmonic partials, far away.
    for (int k = 0; k < 4; ++k) {
        float l = 0, rr = 0;
        Pan(k % 2 ? 0.7f : -0.7f, l, rr);
        const size_t at = Samples(r, 12.0f * static_cast<float>(k) + 6);
        for (size_t j = 0; j < Samples(r, 6); ++j) {
            const float g = TimeOf(j, r);
            loop.Add(
                at + j,
                0.14f * Hit(g, 0.4f, 1.2f) * (Sine(233 * g) + Sine(377.5f * g) * 0.7f + Sine(611 * g) * 0.4f),
                l, rr);
        }
    }
}

// The first layer over the bed, brought in as the runner gets a quarter of the way: bowed strings
// shaking on E, F and B flat, a tritone and a semitone, and a choir of four rubbing a semitone apart
// from "oo" to "ah".
void MakeRunStrings(std::vector<float>& d, int r, float) {
    Stereo out(d, r);
    constexpr float kLow[] = {164.8f, 174.6f, 233.1f, 164.8f, 155.6f, 233.1f};
    for (int k = 0; k < 6; ++k)
        Strings(out,
                {.at = 8.0f * static_cast<float>(k),
                 .hz = kLow[k],
                 .hold = 6,
                 .swell = 5,
                 .fade = 5,
                 .gain = 0.12f,
                 .pan = k % 2 ? 0.5f : -0.5f,
                 .spread = 0.35f,
                 .seed = 400 + static_cast<uint32_t>(k)},
                7 + static_cast<float>(k % 3));
    constexpr float kHigh[][2] = {{329.6f, 349.2f}, {293.7f, 311.1f}};
    for (int k = 0; k < 2; ++k)
        for (int v = 0; v < 2; ++v)
            Choir(out,
                  {.at = 24.0f * static_cast<float>(k) + 4 + 2 * static_cast<float>(v),
                   .hz = kHigh[k][v],
                   .hold = 6,
                   .swell = 6,
                   .fade = 8,
                   .gain = 0.1f,
                   .pan = v ? 0.45f : -0.45f,
                   .spread = 0.3f,
                   .seed = 420 + static_cast<uint32_t>(2 * k + v)},
                  Vowel::Oo, Vowel::Ah);
}

// The second layer, for the last stretch: big low drums in bars of 8 s, struck harder and more
// often in the loop's second half, over bowed low Es pulsing twice a second.
void MakeRunDrums(std::vector<float>& d, int r, float len) {
    Stereo out(d, r);
    struct Stroke {
        float at, hz, gain, pan;
    };
    constexpr Stroke kBar[] = {{0, 46, 0.4f, 0},       {2.5f, 70, 0.3f, -0.4f}, {3, 82, 0.3f, 0.4f},
                               {4, 46, 0.35f, 0},      {6.5f, 70, 0.3f, 0.4f},  {7, 82, 0.3f, -0.4f},
                               {7.5f, 58, 0.35f, 0.1f}};
    const int bars = static_cast<int>(len / 8);
    for (int bar = 0; bar < bars; ++bar) {
        const float from = 8.0f * static_cast<float>(bar), harder = bar >= bars / 2 ? 1.25f : 1.0f;
        uint32_t seed = 500 + static_cast<uint32_t>(bar) * 16;
        for (const Stroke& s : kBar)
            Drum(out, {.at = from + s.at,
                       .hz = s.hz,
                       .fade = 1.2f,
                       .gain = s.gain * harder,
                       .pan = s.pan,
                       .spread = -0.5f * s.pan,
                       .seed = seed++});
        if (bar >= bars / 2)
            for (float at : {1.0f, 1.5f, 5.0f, 5.25f})
                Drum(out, {.at = from + at,
                           .hz = 64,
                           .fade = 0.8f,
                           .gain = 0.25f,
                           .pan = at < 3 ? -0.6f : 0.6f,
                           .spread = 0.3f,
                           .seed = seed++});
    }
    // The pulse: low Es, with the E and B above them struck on the off-beats, from side to side.
    const int pulses = static_cast<int>(len * 2);
    for (int k = 0; k < pulses; ++k) {
        const float side = k % 2 ? 0.5f : -0.5f;
        Strings(out, {.at = 0.5f * static_cast<float>(k),
                      .hz = k % 8 == 7 ? 87.3f : 82.4f,
                      .hold = 0.12f,
                      .swell = 0.04f,
                      .fade = 0.3f,
                      .gain = k % 2 ? 0.07f : 0.1f,
                      .pan = side,
                      .spread = 0.3f,
                      .seed = 600 + static_cast<uint32_t>(k)});
        Strings(out, {.at = 0.5f * static_cast<float>(k) + 0.25f,
                      .hz = k % 4 == 3 ? 246.9f : 164.8f,
                      .hold = 0.06f,
                      .swell = 0.02f,
                      .fade = 0.15f,
                      .gain = 0.22f,
                      .pan = -side,
                      .spread = 0.2f,
                      .seed = 700 + static_cast<uint32_t>(k)});
    }
}

// Lub-dub at 60 beats a minute; the run raises its pitch, so the pulse quickens as the level goes on.
void MakeHeartbeat(std::vector<float>& d, int r, float len) {
    for (int beat = 0; beat < static_cast<int>(len); ++beat) {
        for (int part = 0; part < 2; ++part) {
            const float at = static_cast<float>(beat) + (part ? 0.28f : 0.0f);
            const float gain = part ? 0.65f : 1.0f;
            Osc o;
            Noise n(61 + static_cast<uint32_t>(beat * 2 + part));
            Filter knock(r, 2);
            for (size_t k = 0; k < Samples(r, 0.4f); ++k) {
                const size_t i = (Samples(r, at) + k) % d.size();
                const float t = TimeOf(k, r);
                const float hz = (part ? 62.0f : 52.0f) + 30 * std::exp(-t / 0.03f);
                // The thump, and the muffled knock of it through the chest that a phone can play.
                knock.Run(n.Next(), 330);
                d[i] += gain * Hit(t, 0.008f, 0.085f) *
                        (0.6f * Drive(1.6f * Sine(o.Next(hz, r)), 2) + 4.5f * knock.band);
            }
        }
    }
}

// Something heavy lands: a falling boom, a crunch, and a ring that will not stop.
void MakeFatalHit(std::vector<float>& d, int r, float) {
    Noise n(21);
    Filter f(r, 0.8f);
    Osc boom, crunch;
    Fill(d, r, [&](float t) {
        float s = 0.6f * Hit(t, 0.003f, 0.45f) * Sine(boom.Next(30 + 70 * std::exp(-t / 0.12f), r));
        f.Run(n.Next(), 3000 * std::exp(-t / 0.3f) + 500);
        s += 1.4f * Hit(t, 0.001f, 0.25f) * f.band;
        s += 0.35f * Hit(t, 0.002f, 0.25f) * Square(crunch.Next(47, r));
        s += 0.3f * Hit(t, 0.01f, 0.6f) * (Sine(1244 * t) + Sine(1318 * t));
        return Drive(s, 2.5f);
    });
    Edges(d, r);
}

// A blow that hurts but does not kill: a thud into the body, a slap and a grunt of breath driven out.
// Four takes, each struck a little differently, so a run of blows never sounds like one clip.
void MakeHit(std::vector<float>& d, int r, float len) {
    const size_t one = Samples(r, len);
    for (size_t take = 0; take * one < d.size(); ++take) {
        const float k = static_cast<float>(take);
        Noise n(22 + static_cast<uint32_t>(take) * 7);
        Filter slap(r, 1.5f), breath(r, 3);
        Osc o;
        for (size_t i = 0; i < one; ++i) {
            const float t = TimeOf(i, r);
            const float boom = 60 + 8 * k;
            float s =
                0.45f * Hit(t, 0.002f, 0.1f + 0.02f * k) * Sine(o.Next(boom + 90 * std::exp(-t / 0.035f), r));
            slap.Run(n.Next(), 900 + 350 * k);
            s += 1.6f * Hit(t, 0.001f, 0.05f + 0.01f * k) * slap.band;
            breath.Run(n.Next(), 700 + 120 * k);
            s += 0.5f * Hit(t - 0.04f, 0.02f, 0.12f) * breath.band;
            d[take * one + i] = Drive(s, 1.6f);
        }
    }
    Edges(d, r);
}

// One line of a written-out score: who plays it, the note (at, hz, hold, swell, fade, gain, pan,
// spread, seed) and, for the choir, the vowels it moves between.
struct Line {
    enum By { kStrings, kChoir, kDrum, kPluck } by;
    Note note;
    Vowel from = Vowel::Oo, to = Vowel::Ah;
};

void Play(Stereo& out, std::span<const Line> score) {
    for (const Line& l : score) {
        switch (l.by) {
            case Line::kStrings:
                Strings(out, l.note);
                break;
            case Line::kChoir:
                Choir(out, l.note, l.from, l.to);
                break;
            case Line::kDrum:
                Drum(out, l.note);
                break;
            case Line::kPluck:
                Pluck(out, l.note);
                break;
        }
    }
}

// Out at last, and not yet safe: one far drum, a low open fifth on C under a choir, a D flat
// rubbing against the C above it until it gives way, then an E flat that leaves the chord minor,
// and a plucked string going down.
constexpr Line kEnd[] = {
    {Line::kDrum, {0.05f, 44, 0, 0, 2.5f, 0.6f, 0, 0.3f, 700}},
    {Line::kDrum, {20, 44, 0, 0, 2.5f, 0.3f, 0.2f, -0.4f, 701}},
    {Line::kStrings, {0, 65.4f, 26, 6, 9, 0.16f, -0.3f, 0.3f, 702}},
    {Line::kStrings, {0.5f, 98.0f, 25, 6, 9, 0.13f, 0.3f, 0.3f, 703}},
    {Line::kChoir, {2, 130.8f, 20, 8, 10, 0.2f, -0.2f, 0.5f, 704}, Vowel::Oo, Vowel::Ah},
    {Line::kChoir, {3, 196.0f, 18, 8, 10, 0.16f, 0.2f, 0.5f, 705}, Vowel::Oh, Vowel::Ah},
    {Line::kStrings, {4, 277.2f, 5, 4, 5, 0.12f, 0.6f, 0.2f, 706}},
    {Line::kStrings, {11, 261.6f, 12, 5, 10, 0.12f, -0.5f, 0.2f, 707}},
    {Line::kChoir, {16, 311.1f, 8, 6, 10, 0.14f, 0.5f, 0.3f, 708}, Vowel::Ah, Vowel::Oo},
    {Line::kPluck, {10, 523.3f, 0, 0, 3, 0.35f, -0.5f, 0, 710}},
    {Line::kPluck, {13, 392.0f, 0, 0, 3, 0.35f, 0.5f, 0, 711}},
    {Line::kPluck, {16, 311.1f, 0, 0, 3, 0.35f, -0.5f, 0, 712}},
    {Line::kPluck, {19, 293.7f, 0, 0, 3, 0.35f, 0.5f, 0, 713}},
    {Line::kPluck, {22, 261.6f, 0, 0, 3, 0.35f, -0.5f, 0, 714}},
    {Line::kPluck, {25, 233.1f, 0, 0, 3, 0.35f, 0.5f, 0, 715}},
    {Line::kPluck, {28, 196.0f, 0, 0, 3, 0.35f, -0.5f, 0, 716}},
};

void MakeEndTrack(std::vector<float>& d, int r, float) {
    Stereo out(d, r);
    Play(out, kEnd);
}

// A cluster of near notes struck at once.
void MakeSting(std::vector<float>& d, int r, float) {
    Filter f(r, 1);
    std::array<Osc, 4> o{};
    constexpr float kHz[] = {311.1f, 329.6f, 349.2f, 370.0f};
    Fill(d, r, [&](float t) {
        float x = 0;
        for (size_t k = 0; k < 4; ++k) x += Saw(o[k].Next(kHz[k], r));
        f.Run(x, 3000 * std::exp(-t / 0.3f) + 400);
        return Hit(t, 0.005f, 0.35f) * f.low;
    });
    Edges(d, r);
}

// ---------------------------------------------------------------- the track

// A heavy door on dry hinges: friction pulses of a changing rate through two wooden resonances.
void MakeDoorCreak(std::vector<float>& d, int r, float) {
    Noise n(31);
    Filter lo(r, 14), hi(r, 10);
    float next = 0;
    Fill(d, r, [&](float t) {
        const float rate = 35 + 55 * std::sin(3.14159265f * std::min(t / 0.9f, 1.0f)) + 8 * n.Next();
        float pulse = 0;
        if (t >= next) {
            pulse = 1 + 0.3f * n.Next();
            next = t + 1 / rate;
        }
        lo.Run(pulse, 620 + 80 * std::sin(kTau * t * 1.3f));
        hi.Run(pulse, 1450);
        return Gate(t, 0.02f, 0.98f, 0.06f) * (lo.band + 0.6f * hi.band);
    });
    Edges(d, r);
}

// A bolt shot home: a dull thud under a short metal click.
void MakeDoorLock(std::vector<float>& d, int r, float) {
    Noise n(47);
    Filter click(r, 12), clunk(r, 4);
    Fill(d, r, [&](float t) {
        const float thud = Hit(t, 0.002f, 0.09f) * Sine((70 - 30 * std::min(t / 0.2f, 1.0f)) * t);
        click.Run(n.Next() * Hit(t, 0.0005f, 0.015f), 2400);
        clunk.Run(n.Next() * Hit(t, 0.001f, 0.04f), 420);
        return 0.5f * thud + 1.6f * click.band + 1.2f * clunk.band;
    });
    Edges(d, r);
}

// What the door lets out: a low rumble swelling under a rising rush of breath.
void MakeMonstersOut(std::vector<float>& d, int r, float len) {
    Noise n(53);
    Filter rush(r, 6);
    Osc lo;
    Fill(d, r, [&](float t) {
        const float swell = Gate(t, 0.02f, len - 0.1f, 0.4f);
        rush.Run(n.Next(), 300 + 1500 * std::min(t / len, 1.0f));
        return swell * (0.4f * Sine(lo.Next(38 + 6 * std::sin(kTau * 3 * t), r)) + 1.2f * rush.band);
    });
    Edges(d, r);
}

// A wave passed by in a right lane: two soft notes, a fifth apart.
void MakeLaneClear(std::vector<float>& d, int r, float) {
    Bell(d, r, 0, 587.3f, 0.4f, 0.12f, false);
    Bell(d, r, 0.09f, 880.0f, 0.4f, 0.16f, false);
    Edges(d, r);
}

// Two bright notes, the second ringing.
void MakeCoinPickup(std::vector<float>& d, int r, float) {
    Fill(d, r, [&](float t) {
        const float hz = t < 0.07f ? 1318.5f : 1760.0f;
        const float e = t < 0.07f ? Gate(t, 0, 0.07f, 0.004f) : Hit(t - 0.07f, 0.002f, 0.12f);
        return e * (Sine(hz * t) + 0.25f * Sine(2 * hz * t));
    });
    Edges(d, r);
}

// A soft rising chime: help is here.
void MakeMedkitPickup(std::vector<float>& d, int r, float) {
    constexpr float kHz[] = {523.3f, 659.3f, 784.0f};
    for (int k = 0; k < 3; ++k) Bell(d, r, 0.08f * static_cast<float>(k), kHz[k], 0.5f, 0.25f, false);
    Edges(d, r);
}

// ---------------------------------------------------------------- the menu

// Into the dark: a deep boom under a rising rush.
void MakeRunStart(std::vector<float>& d, int r, float len) {
    Noise n(141);
    Filter f(r, 2);
    Osc o;
    Fill(d, r, [&](float t) {
        f.Run(n.Next(), 200 + 2800 * t / len);
        return 0.5f * Hit(t, 0.005f, 0.7f) * Sine(o.Next(50, r)) + 1.2f * f.band * Gate(t, 0, len, 0.5f);
    });
    Edges(d, r);
}

void MakeClick(std::vector<float>& d, int r, float) {
    Noise n(151);
    Fill(d, r, [&](float t) { return Hit(t, 0.0005f, 0.012f) * (Sine(1800 * t) + 0.3f * n.Next()); });
    Edges(d, r, 0.0005f);
}

// A shimmer of bells rising, with sparkle.
void MakePackOpen(std::vector<float>& d, int r, float) {
    Noise n(161);
    Filter f(r, 1);
    Fill(d, r, [&](float t) {
        f.Run(n.Next(), 7000);
        return 0.15f * f.high * Hit(t, 0.2f, 0.5f);
    });
    constexpr float kHz[] = {523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f};
    for (int k = 0; k < 5; ++k) Bell(d, r, 0.12f * static_cast<float>(k), kHz[k], 0.4f, 0.35f, false);
    Edges(d, r);
}

// Paper sweeping past.
void MakePageTurn(std::vector<float>& d, int r, float len) {
    Noise n(171);
    Filter f(r, 1.5f);
    Fill(d, r, [&](float t) {
        f.Run(n.Next(), 900 + 2200 * t / len);
        return f.band * std::sin(3.14159265f * t / len);
    });
    Edges(d, r);
}

// Waiting in the dark: cellos and basses holding an open fifth on D, violins coming in one by one
// on D, E flat and A flat and then on C sharp, D and G, a choir humming A against B flat, a broken
// music box of plucked strings, and a far drum every 16 s. Loops.
constexpr Line kMenu[] = {
    {Line::kStrings, {0, 73.4f, 8, 6, 6, 0.14f, -0.3f, 0.3f, 800}},
    {Line::kStrings, {1, 110.0f, 7, 6, 6, 0.11f, 0.3f, 0.3f, 801}},
    {Line::kChoir, {0, 220.0f, 5, 5, 6, 0.12f, -0.3f, 0.5f, 802}, Vowel::Oo, Vowel::Oh},
    {Line::kDrum, {0.05f, 41, 0, 0, 2, 0.2f, 0, 0.4f, 803}},
    {Line::kStrings, {4, 293.7f, 3, 3, 5, 0.09f, -0.6f, 0.2f, 804}},
    {Line::kStrings, {6, 311.1f, 3, 3, 5, 0.09f, 0.6f, 0.2f, 805}},
    {Line::kStrings, {9, 415.3f, 3, 3, 5, 0.09f, 0, 0.2f, 806}},
    {Line::kStrings, {16, 73.4f, 8, 6, 6, 0.14f, -0.3f, 0.3f, 816}},
    {Line::kStrings, {17, 110.0f, 7, 6, 6, 0.11f, 0.3f, 0.3f, 817}},
    {Line::kChoir, {16, 233.1f, 5, 5, 6, 0.12f, 0.3f, 0.5f, 818}, Vowel::Oh, Vowel::Oo},
    {Line::kDrum, {16.05f, 41, 0, 0, 2, 0.2f, 0, 0.4f, 819}},
    {Line::kStrings, {20, 277.2f, 3, 3, 5, 0.09f, -0.6f, 0.2f, 820}},
    {Line::kStrings, {22, 293.7f, 3, 3, 5, 0.09f, 0.6f, 0.2f, 821}},
    {Line::kStrings, {25, 392.0f, 3, 3, 5, 0.09f, 0, 0.2f, 822}},
};

void MakeMenuTheme(std::vector<float>& d, int r, float) {
    Stereo out(d, r);
    Play(out, kMenu);
    // The music box, out of tune and slowing, in the first half of each 16 s.
    constexpr float kBox[] = {587.3f, 440.0f, 466.2f, 0, 349.2f, 329.6f, 0, 0,
                              587.3f, 554.4f, 440.0f, 0, 466.2f, 311.1f, 0, 0};
    for (int k = 0; k < 16; ++k) {
        if (kBox[k] <= 0) continue;
        const float at = 16.0f * static_cast<float>(k / 8) + 0.9f * static_cast<float>(k % 8) + 0.5f;
        Pluck(out, {.at = at,
                    .hz = kBox[k],
                    .fade = 2.5f,
                    .gain = 0.2f,
                    .pan = k % 2 ? 0.4f : -0.4f,
                    .seed = 850 + static_cast<uint32_t>(k)});
    }
}

// The pack screen closing: air falling away and a soft lid.
void MakePackClose(std::vector<float>& d, int r, float) {
    Noise n(181);
    Filter f(r, 1.5f);
    Osc o;
    Fill(d, r, [&](float t) {
        f.Run(n.Next(), 2600 - 2000 * std::min(t / 0.4f, 1.0f));
        float s = f.band * Gate(t, 0, 0.4f, 0.15f);
        s += 0.5f * Hit(t - 0.35f, 0.003f, 0.1f) * Sine(o.Next(70, r));
        return s;
    });
    Edges(d, r);
}

}  // namespace

const MadeClip kRunTrack{"run_track", 48.0f, kMusic, 0.5f, MakeRunTrack, 1, kStereo};
const MadeClip kRunStrings{"run_strings", 48.0f, kMusic, 0.4f, MakeRunStrings, 1, kStereo};
const MadeClip kRunDrums{"run_drums", 48.0f, kMusic, 0.45f, MakeRunDrums, 1, kStereo};
const MadeClip kHeartbeat{"heartbeat", 8.0f, kMusic, 0.6f, MakeHeartbeat};
const MadeClip kFatalHit{"fatal_hit", 1.6f, kFx, 0.9f, MakeFatalHit};
const MadeClip kHit{"hit", 0.7f, kFx, 0.8f, MakeHit, 4};
const MadeClip kEndTrack{"end_track", 42.0f, kMusic, 0.5f, MakeEndTrack, 1, kStereo};
const MadeClip kUnusedSting{"sting", 1.2f, kFx, 0.85f, MakeSting};
const MadeClip kDoorCreak{"door_creak", 1.1f, kFx, 0.8f, MakeDoorCreak};
const MadeClip kDoorLock{"door_lock", 0.4f, kFx, 0.7f, MakeDoorLock};
const MadeClip kMonstersOut{"monsters_out", 1.4f, kFx, 0.75f, MakeMonstersOut};
const MadeClip kLaneClear{"lane_clear", 0.5f, kFx, 0.45f, MakeLaneClear};
const MadeClip kCoinPickup{"coin_pickup", 0.5f, kFx, 0.6f, MakeCoinPickup};
const MadeClip kMedkitPickup{"medkit_pickup", 0.8f, kFx, 0.6f, MakeMedkitPickup};
const MadeClip kRunStart{"run_start", 1.3f, kFx, 0.8f, MakeRunStart};
const MadeClip kClick{"click", 0.15f, kFx, 0.6f, MakeClick};
const MadeClip kPackOpen{"pack_open", 1.8f, kFx, 0.75f, MakePackOpen};
const MadeClip kPageTurn{"page_turn", 0.4f, kFx, 0.5f, MakePageTurn};
const MadeClip kMenuTheme{"menu_theme", 32.0f, kMusic, 0.45f, MakeMenuTheme, 1, kStereo};
const MadeClip kPackClose{"pack_close", 0.9f, kFx, 0.7f, MakePackClose};

namespace {

const MadeClip* const kClips[] = {
    &kRunTrack, &kHeartbeat,   &kFatalHit,  &kHit,        &kEndTrack,     &kUnusedSting, &kDoorCreak,
    &kDoorLock, &kMonstersOut, &kLaneClear, &kCoinPickup, &kMedkitPickup, &kRunStart,    &kClick,
    &kPackOpen, &kPageTurn,    &kMenuTheme, &kPackClose,  &kRunStrings,   &kRunDrums,
};

}  // namespace

std::span<const MadeClip* const> SceneClips() {
    return kClips;
}

}  // namespace dl::clips
