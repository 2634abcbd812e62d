#include "sound/Clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

namespace {

using namespace synth;

// ---------------------------------------------------------------- the run

// A dread drone: detuned low saws through a slowly breathing filter, a sub swell, wind, and now and
// then a far-off metal groan.
void MakeRunTrack(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len + 2), 0);  // a tail to close the loop with
    Noise n(11);
    Filter drone(r, 1.2f), wind(r, 3), mid(r, 2.5f), air(r, 2);
    Osc a, b, c, e, sub, m1, m2, m3;
    Fill(d, r, [&](float t) {
        const float breathe = 0.5f + 0.5f * std::sin(kTau * t / 16);
        const float x = Saw(a.Next(55, r)) + Saw(b.Next(55.3f, r)) + 0.7f * Saw(c.Next(82.2f, r)) +
                        0.4f * Saw(e.Next(110.4f, r));
        drone.Run(x, 180 + 420 * breathe);
        float s = 0.35f * drone.low;
        s += 0.3f * Sine(sub.Next(27.5f, r)) * (0.4f + 0.6f * breathe);
        wind.Run(n.Next(), 350 + 500 * (0.5f + 0.5f * std::sin(kTau * t / 12 + 1)));
        s += 0.5f * wind.band * (0.3f + 0.7f * breathe);
        // Where a small speaker hears it: a low cluster of bowed notes a semitone apart, breathing
        // through a moving band, and the wind's upper hiss.
        const float bow = Saw(m1.Next(220, r)) + Saw(m2.Next(233.1f, r)) + 0.7f * Saw(m3.Next(329.6f, r));
        mid.Run(bow, 600 + 500 * breathe);
        s += 0.6f * mid.band * (0.6f + 0.4f * std::sin(kTau * t / 24 + 2));
        air.Run(n.Next(), 1400 + 600 * breathe);
        s += 0.45f * air.band;
        // The groan: inharmonic partials every 12 s, far away.
        const float g = std::fmod(t, 12.0f) - 6.0f;
        if (g > 0)
            s +=
                0.08f * Hit(g, 0.4f, 1.2f) * (Sine(233 * g) + Sine(377.5f * g) * 0.7f + Sine(611 * g) * 0.4f);
        return s;
    });
    CloseLoop(d, r, len);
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

// Out at last: a major chord that opens up, with bells, and fades away.
void MakeEndTrack(std::vector<float>& d, int r, float len) {
    Filter f(r, 0.9f);
    constexpr float kChord[] = {130.8f, 164.8f, 196.0f, 261.6f, 329.6f};
    std::array<Osc, 10> osc{};
    Fill(d, r, [&](float t) {
        float x = 0;
        for (size_t k = 0; k < std::size(kChord); ++k)
            x += Saw(osc[2 * k].Next(kChord[k], r)) + Saw(osc[2 * k + 1].Next(kChord[k] * 1.004f, r));
        f.Run(x, 300 + 1500 * std::min(t / 20, 1.0f));
        return 0.15f * f.low * Gate(t, 0, len, 5);
    });
    constexpr float kBells[] = {523.3f, 659.3f, 784.0f, 1046.5f, 784.0f, 659.3f};
    for (int k = 0; k * 3 + 2 < static_cast<int>(len) - 6; ++k)
        Bell(d, r, static_cast<float>(k * 3 + 2), kBells[k % 6], 0.25f, 1.2f, false);
    Edges(d, r, 0.01f, 0.5f);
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

// A slow music box in a minor key over a low hum; loops.
void MakeMenuTheme(std::vector<float>& d, int r, float len) {
    Osc hum, hum2;
    Fill(d, r, [&](float t) {
        // Whole cycles in the loop, so the hum runs on across the seam.
        return 0.08f * (Sine(hum.Next(55, r)) + 0.5f * Sine(hum2.Next(82.5f, r))) *
               (0.7f + 0.3f * std::sin(kTau * t / len * 4));
    });
    constexpr float kTune[] = {440.0f, 523.3f, 659.3f, 587.3f, 523.3f, 493.9f, 440.0f, 0.0f,
                               349.2f, 440.0f, 523.3f, 493.9f, 440.0f, 415.3f, 440.0f, 0.0f};
    const int notes = static_cast<int>(len / 0.75f);
    for (int k = 0; k < notes; ++k) {
        const float hz = kTune[k % 16];
        if (hz > 0)
            Bell(d, r, 0.75f * static_cast<float>(k), hz * (k / 16 % 2 ? 0.5f : 1.0f), 0.3f, 0.6f, true);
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

const MadeClip kRunTrack{"run_track", 48.0f, kMusic, 0.5f, MakeRunTrack};
const MadeClip kHeartbeat{"heartbeat", 8.0f, kMusic, 0.6f, MakeHeartbeat};
const MadeClip kFatalHit{"fatal_hit", 1.6f, kFx, 0.9f, MakeFatalHit};
const MadeClip kHit{"hit", 0.7f, kFx, 0.8f, MakeHit, 4};
const MadeClip kEndTrack{"end_track", 42.0f, kMusic, 0.5f, MakeEndTrack};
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
const MadeClip kMenuTheme{"menu_theme", 32.0f, kMusic, 0.45f, MakeMenuTheme};
const MadeClip kPackClose{"pack_close", 0.9f, kFx, 0.7f, MakePackClose};

namespace {

const MadeClip* const kClips[] = {
    &kRunTrack,  &kHeartbeat, &kFatalHit,    &kHit,       &kEndTrack,   &kUnusedSting,
    &kDoorCreak, &kDoorLock,  &kMonstersOut, &kLaneClear, &kCoinPickup, &kMedkitPickup,
    &kRunStart,  &kClick,     &kPackOpen,    &kPageTurn,  &kMenuTheme,  &kPackClose,
};

}  // namespace

std::span<const MadeClip* const> SceneClips() {
    return kClips;
}

}  // namespace dl::clips
