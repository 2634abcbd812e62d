#include "sound/Clips.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <thread>

#include "sound/Synth.h"

namespace dl::clips {

namespace {

using namespace synth;

namespace slot {
enum Id {
    RunTrack,
    Heartbeat,
    FatalHit,
    Hit,
    EndTrack,
    Sting,
    DoorCreak,
    DoorLock,
    MonstersOut,
    LaneClear,
    CoinPickup,
    MedkitPickup,
    CobraRattle,
    CobraStrike,
    SlenderStatic,
    SharkSplash,
    SpiderSkitter,
    SpiderHiss,
    SirenCall,
    SirenReveal,
    MumFlash,
    MumScream,
    ClownWalk,
    ClownLaugh,
    ClownScream,
    RunStart,
    Click,
    PackOpen,
    PageTurn,
    MenuTheme,
    PackClose,
    kCount
};
}  // namespace slot

std::array<AudioSamples, slot::kCount> sounds;

}  // namespace

const AudioClip kRunTrack{"run_track", 48.0f, &sounds[slot::RunTrack]};
const AudioClip kHeartbeat{"heartbeat", 8.0f, &sounds[slot::Heartbeat]};
const AudioClip kFatalHit{"fatal_hit", 1.6f, &sounds[slot::FatalHit]};
const AudioClip kHit{"hit", 0.7f, &sounds[slot::Hit]};
const AudioClip kEndTrack{"end_track", 42.0f, &sounds[slot::EndTrack]};
const AudioClip kUnusedSting{"sting", 1.2f, &sounds[slot::Sting]};
const AudioClip kDoorCreak{"door_creak", 1.1f, &sounds[slot::DoorCreak]};
const AudioClip kDoorLock{"door_lock", 0.4f, &sounds[slot::DoorLock]};
const AudioClip kMonstersOut{"monsters_out", 1.4f, &sounds[slot::MonstersOut]};
const AudioClip kLaneClear{"lane_clear", 0.5f, &sounds[slot::LaneClear]};
const AudioClip kCoinPickup{"coin_pickup", 0.5f, &sounds[slot::CoinPickup]};
const AudioClip kMedkitPickup{"medkit_pickup", 0.8f, &sounds[slot::MedkitPickup]};
const AudioClip kCobraRattle{"cobra_rattle", 2.4f, &sounds[slot::CobraRattle]};
const AudioClip kCobraStrike{"cobra_strike", 0.8f, &sounds[slot::CobraStrike]};
const AudioClip kSlenderStatic{"slender_static", 6.0f, &sounds[slot::SlenderStatic]};
const AudioClip kSharkSplash{"shark_splash", 1.0f, &sounds[slot::SharkSplash]};
const AudioClip kSpiderSkitter{"spider_skitter", 1.5f, &sounds[slot::SpiderSkitter]};
const AudioClip kSpiderHiss{"spider_hiss", 0.9f, &sounds[slot::SpiderHiss]};
const AudioClip kSirenCall{"siren_call", 5.0f, &sounds[slot::SirenCall]};
const AudioClip kSirenReveal{"siren_reveal", 2.5f, &sounds[slot::SirenReveal]};
const AudioClip kMumFlash{"mum_flash", 1.2f, &sounds[slot::MumFlash]};
const AudioClip kMumScream{"mum_scream", 2.0f, &sounds[slot::MumScream]};
const AudioClip kClownWalk{"clown_walk", 4.0f, &sounds[slot::ClownWalk]};
const AudioClip kClownLaugh{"clown_laugh", 1.8f, &sounds[slot::ClownLaugh]};
const AudioClip kClownScream{"clown_scream", 2.2f, &sounds[slot::ClownScream]};
const AudioClip kRunStart{"run_start", 1.3f, &sounds[slot::RunStart]};
const AudioClip kClick{"click", 0.15f, &sounds[slot::Click]};
const AudioClip kPackOpen{"pack_open", 1.8f, &sounds[slot::PackOpen]};
const AudioClip kPageTurn{"page_turn", 0.4f, &sounds[slot::PageTurn]};
const AudioClip kMenuTheme{"menu_theme", 32.0f, &sounds[slot::MenuTheme]};
const AudioClip kPackClose{"pack_close", 0.9f, &sounds[slot::PackClose]};

namespace {

// Effects keep their highs; the long music tracks are all lows and need half the rate.
constexpr int kFx = 44100;
constexpr int kMusic = 22050;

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

float Sine(float phase) {
    return std::sin(kTau * phase);
}

size_t Samples(int rate, float seconds) {
    return static_cast<size_t>(seconds * static_cast<float>(rate));
}

float TimeOf(size_t i, int rate) {
    return static_cast<float>(i) / static_cast<float>(rate);
}

// A bell-like note: a sine with an inharmonic partial, struck and ringing out; added around the end
// of the buffer back onto its start, for clips that loop.
void Bell(std::vector<float>& d, int rate, float at, float hz, float gain, float ring, bool wrap) {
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

// A throaty voice: a buzzing source through three vowel formants.
struct Voice {
    Filter f1, f2, f3;
    Osc osc;
    Voice(int rate) : f1(rate, 8), f2(rate, 9), f3(rate, 10) {}
    float Next(float hz, float breath, Noise& n, int rate, float a, float b, float c) {
        const float src = Saw(osc.Next(hz, rate)) + breath * n.Next();
        f1.Run(src, a);
        f2.Run(src, b);
        f3.Run(src, c);
        return f1.band + 0.7f * f2.band + 0.4f * f3.band;
    }
};

// ---------------------------------------------------------------- the run

// A dread drone: detuned low saws through a slowly breathing filter, a sub swell, wind, and now and
// then a far-off metal groan.
void MakeRunTrack(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len + 2), 0);
    Noise n(11);
    Filter drone(r, 1.2f), wind(r, 3);
    Osc a, b, c, e, sub;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const float breathe = 0.5f + 0.5f * std::sin(kTau * t / 16);
        const float x = Saw(a.Next(55, r)) + Saw(b.Next(55.3f, r)) + 0.7f * Saw(c.Next(82.2f, r)) +
                        0.4f * Saw(e.Next(110.4f, r));
        drone.Run(x, 180 + 420 * breathe);
        float s = 0.5f * drone.low;
        s += 0.6f * Sine(sub.Next(27.5f, r)) * (0.4f + 0.6f * breathe);
        wind.Run(n.Next(), 350 + 500 * (0.5f + 0.5f * std::sin(kTau * t / 12 + 1)));
        s += 0.5f * wind.band * (0.3f + 0.7f * breathe);
        // The groan: inharmonic partials every 12 s, far away.
        const float g = std::fmod(t, 12.0f) - 6.0f;
        if (g > 0)
            s +=
                0.08f * Hit(g, 0.4f, 1.2f) * (Sine(233 * g) + Sine(377.5f * g) * 0.7f + Sine(611 * g) * 0.4f);
        d[i] = s;
    }
    CloseLoop(d, r, len);
    Peak(d, 0.5f);
}

// Lub-dub at 60 beats a minute; the run raises its pitch, so the pulse quickens as the level goes on.
void MakeHeartbeat(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    for (int beat = 0; beat < static_cast<int>(len); ++beat) {
        for (int part = 0; part < 2; ++part) {
            const float at = static_cast<float>(beat) + (part ? 0.28f : 0.0f);
            const float gain = part ? 0.65f : 1.0f;
            Osc o;
            for (size_t k = 0; k < Samples(r, 0.4f); ++k) {
                const size_t i = (Samples(r, at) + k) % d.size();
                const float t = TimeOf(k, r);
                const float hz = (part ? 62.0f : 52.0f) + 30 * std::exp(-t / 0.03f);
                d[i] += gain * Hit(t, 0.008f, 0.085f) * Sine(o.Next(hz, r));
            }
        }
    }
    Peak(d, 0.6f);
}

// Something heavy lands: a falling boom, a crunch, and a ring that will not stop.
void MakeFatalHit(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(21);
    Filter f(r, 0.8f);
    Osc boom, crunch;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        float s = Hit(t, 0.003f, 0.45f) * Sine(boom.Next(30 + 70 * std::exp(-t / 0.12f), r));
        f.Run(n.Next(), 4000 * std::exp(-t / 0.2f) + 200);
        s += 0.8f * Hit(t, 0.001f, 0.18f) * f.low;
        s += 0.35f * Hit(t, 0.002f, 0.25f) * Square(crunch.Next(47, r));
        s += 0.12f * Hit(t, 0.01f, 0.6f) * (Sine(1244 * t) + Sine(1318 * t));
        d[i] = Drive(s, 2.5f);
    }
    Edges(d, r);
    Peak(d, 0.9f);
}

// A blow that hurts but does not kill: a short thud and a slap.
void MakeHit(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(22);
    Filter f(r, 1.5f);
    Osc o;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        float s = Hit(t, 0.002f, 0.12f) * Sine(o.Next(60 + 80 * std::exp(-t / 0.04f), r));
        f.Run(n.Next(), 900);
        s += 0.7f * Hit(t, 0.001f, 0.06f) * f.band;
        d[i] = Drive(s, 1.5f);
    }
    Edges(d, r);
    Peak(d, 0.8f);
}

// Out at last: a major chord that opens up, with bells, and fades away.
void MakeEndTrack(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Filter f(r, 0.9f);
    constexpr float kChord[] = {130.8f, 164.8f, 196.0f, 261.6f, 329.6f};
    std::array<Osc, 10> osc{};
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        float x = 0;
        for (size_t k = 0; k < std::size(kChord); ++k)
            x += Saw(osc[2 * k].Next(kChord[k], r)) + Saw(osc[2 * k + 1].Next(kChord[k] * 1.004f, r));
        f.Run(x, 300 + 1500 * std::min(t / 20, 1.0f));
        d[i] = 0.15f * f.low * Gate(t, 0, len, 5);
    }
    constexpr float kBells[] = {523.3f, 659.3f, 784.0f, 1046.5f, 784.0f, 659.3f};
    for (int k = 0; k * 3 + 2 < static_cast<int>(len) - 6; ++k)
        Bell(d, r, static_cast<float>(k * 3 + 2), kBells[k % 6], 0.25f, 1.2f, false);
    Edges(d, r, 0.01f, 0.5f);
    Peak(d, 0.5f);
}

// A cluster of near notes struck at once.
void MakeSting(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Filter f(r, 1);
    std::array<Osc, 4> o{};
    constexpr float kHz[] = {311.1f, 329.6f, 349.2f, 370.0f};
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        float x = 0;
        for (size_t k = 0; k < 4; ++k) x += Saw(o[k].Next(kHz[k], r));
        f.Run(x, 3000 * std::exp(-t / 0.3f) + 400);
        d[i] = Hit(t, 0.005f, 0.35f) * f.low;
    }
    Edges(d, r);
    Peak(d, 0.85f);
}

// ---------------------------------------------------------------- the track

// A heavy door on dry hinges: friction pulses of a changing rate through two wooden resonances.
void MakeDoorCreak(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(31);
    Filter lo(r, 14), hi(r, 10);
    float next = 0;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const float rate = 35 + 55 * std::sin(3.14159265f * std::min(t / 0.9f, 1.0f)) + 8 * n.Next();
        float pulse = 0;
        if (t >= next) {
            pulse = 1 + 0.3f * n.Next();
            next = t + 1 / rate;
        }
        lo.Run(pulse, 620 + 80 * std::sin(kTau * t * 1.3f));
        hi.Run(pulse, 1450);
        d[i] = Gate(t, 0.02f, 0.98f, 0.06f) * (lo.band + 0.6f * hi.band);
    }
    Edges(d, r);
    Peak(d, 0.8f);
}

// A bolt shot home: a dull thud under a short metal click.
void MakeDoorLock(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(47);
    Filter click(r, 12);
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const float thud = Hit(t, 0.002f, 0.09f) * Sine((70 - 30 * std::min(t / 0.2f, 1.0f)) * t);
        click.Run(n.Next() * Hit(t, 0.0005f, 0.015f), 2400);
        d[i] = thud + 0.8f * click.band;
    }
    Edges(d, r);
    Peak(d, 0.7f);
}

// What the door lets out: a low rumble swelling under a rising rush of breath.
void MakeMonstersOut(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(53);
    Filter rush(r, 6);
    Osc lo;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const float swell = Gate(t, 0.02f, len - 0.1f, 0.4f);
        rush.Run(n.Next(), 300 + 1500 * std::min(t / len, 1.0f));
        d[i] = swell * (0.8f * Sine(lo.Next(38 + 6 * std::sin(kTau * 3 * t), r)) + 0.6f * rush.band);
    }
    Edges(d, r);
    Peak(d, 0.75f);
}

// A wave passed by in a right lane: two soft notes, a fifth apart.
void MakeLaneClear(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Bell(d, r, 0, 587.3f, 0.4f, 0.12f, false);
    Bell(d, r, 0.09f, 880.0f, 0.4f, 0.16f, false);
    Edges(d, r);
    Peak(d, 0.45f);
}

// Two bright notes, the second ringing.
void MakeCoinPickup(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const float hz = t < 0.07f ? 1318.5f : 1760.0f;
        const float e = t < 0.07f ? Gate(t, 0, 0.07f, 0.004f) : Hit(t - 0.07f, 0.002f, 0.12f);
        d[i] = e * (Sine(hz * t) + 0.25f * Sine(2 * hz * t));
    }
    Edges(d, r);
    Peak(d, 0.6f);
}

// A soft rising chime: help is here.
void MakeMedkitPickup(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    constexpr float kHz[] = {523.3f, 659.3f, 784.0f};
    for (int k = 0; k < 3; ++k) Bell(d, r, 0.08f * static_cast<float>(k), kHz[k], 0.5f, 0.25f, false);
    Edges(d, r);
    Peak(d, 0.6f);
}

// ---------------------------------------------------------------- the monsters

// The cobra's hiss, shaken by its rattle.
void MakeCobraRattle(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(41);
    Filter f(r, 0.9f);
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        f.Run(n.Next(), 3200);
        const float rattle = 0.55f + 0.45f * Square(t * 23);
        d[i] = f.high * rattle * (0.6f + 0.4f * std::sin(kTau * t / 1.2f)) * Gate(t, 0, len, 0.15f);
    }
    Edges(d, r);
    Peak(d, 0.7f);
}

// The strike: a snap and a burst of hiss with a rush of air.
void MakeCobraStrike(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(42);
    Filter hiss(r, 1), air(r, 1.4f);
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const float x = n.Next();
        hiss.Run(x, 4000);
        air.Run(x, 300 + 2000 * std::exp(-t / 0.15f));
        float s = hiss.high * Hit(t, 0.01f, 0.16f) + 0.8f * air.band * Hit(t, 0.03f, 0.2f);
        if (t < 0.004f) s += 1 - t / 0.004f;
        d[i] = s;
    }
    Edges(d, r, 0.0005f);
    Peak(d, 0.85f);
}

// The figure's static: a broken set hissing, crackling and humming.
void MakeSlenderStatic(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(51);
    Filter band(r, 0.7f), hum(r, 1.5f);
    Osc mains;
    float level = 1;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        if (i % Samples(r, 0.05f) == 0) level = 0.4f + 0.6f * n.Unit();
        band.Run(n.Next(), 2500);
        float s = level * band.band;
        if (n.Unit() > 0.9993f) s += n.Next() * 2.5f;  // crackle
        hum.Run(Square(mains.Next(50, r)), 400);
        s += 0.35f * hum.low;
        d[i] = s * Gate(t, 0, len, 0.3f);
    }
    Edges(d, r);
    Peak(d, 0.7f);
}

// The shark breaks the surface: a splash and its bubbles.
void MakeSharkSplash(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(61), bubbles(62);
    Filter f(r, 0.8f);
    Osc thunk;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        f.Run(n.Next(), 400 + 6000 * std::exp(-t / 0.15f));
        d[i] = f.low * Hit(t, 0.01f, 0.3f) + 0.6f * Hit(t, 0.002f, 0.08f) * Sine(thunk.Next(70, r));
    }
    for (int k = 0; k < 9; ++k) {
        const float at = 0.15f + 0.7f * bubbles.Unit(), hz = 300 + 500 * bubbles.Unit();
        for (size_t j = 0; j < Samples(r, 0.06f); ++j) {
            const size_t i = Samples(r, at) + j;
            if (i >= d.size()) break;
            const float t = TimeOf(j, r);
            d[i] += 0.3f * Hit(t, 0.002f, 0.02f) * Sine((hz + 4000 * t) * t);
        }
    }
    Edges(d, r);
    Peak(d, 0.8f);
}

// Many small legs on stone: dry clicks at random, and a faint scrape; loops.
void MakeSpiderSkitter(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len + 0.2f), 0);
    Noise n(71), when(72);
    Filter click(r, 4), scrape(r, 2);
    float next = 0, amp = 0, tickEnd = -1;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        if (t >= next) {
            amp = 0.4f + 0.6f * when.Unit();
            tickEnd = t + 0.002f;
            next = t + 0.005f + 0.045f * when.Unit();
        }
        click.Run(t < tickEnd ? amp * n.Next() : 0, 3500);
        scrape.Run(n.Next(), 1800);
        d[i] = click.band + 0.05f * scrape.band;
    }
    CloseLoop(d, r, len);
    Peak(d, 0.7f);
}

// The drop: a hiss that rises into a screech.
void MakeSpiderHiss(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(81);
    Filter hiss(r, 1), tone(r, 5);
    Osc o;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        hiss.Run(n.Next(), 2600);
        tone.Run(Saw(o.Next(1800 - 600 * t / len + 40 * std::sin(kTau * 30 * t), r)), 1800);
        d[i] = (hiss.high + 0.4f * tone.band) * Hit(t, 0.05f, 0.35f);
    }
    Edges(d, r);
    Peak(d, 0.85f);
}

// A siren far off, wailing up and down, creeping closer.
void MakeSirenCall(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Filter f(r, 2);
    Osc a, b;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const float wail = 0.5f - 0.5f * std::cos(kTau * t / 2.5f);
        const float hz = 280 + 260 * wail;
        f.Run(Square(a.Next(hz, r)) + 0.6f * Square(b.Next(hz * 1.5f, r)), 900);
        d[i] = Drive(f.band, 2) * Gate(t, 0, len, 1.5f) * (0.3f + 0.7f * t / len);
    }
    // A late echo from the walls.
    const size_t lag = Samples(r, 0.23f);
    for (size_t i = lag; i < d.size(); ++i) d[i] += 0.4f * d[i - lag];
    Edges(d, r);
    Peak(d, 0.75f);
}

// The siren right in the face: a blaring, beating horn.
void MakeSirenReveal(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(91);
    Osc a, b, c;
    Filter f(r, 1);
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const float vib = 1 + 0.02f * std::sin(kTau * 7 * t);
        float x = Saw(a.Next(233 * vib, r)) + Saw(b.Next(247 * vib, r)) + 0.5f * Saw(c.Next(466 * vib, r));
        f.Run(x + 0.3f * n.Next(), 2500);
        d[i] = Drive(f.low, 2.5f) * Gate(t, 0, len, 0.02f) * (t < len - 0.8f ? 1 : (len - t) / 0.8f);
    }
    Edges(d, r);
    Peak(d, 0.6f);  // a held, dense voice: loud enough at a lower peak
}

// The flash: an electric snap, a blow in the dark, a shriek of strings.
void MakeMumFlash(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(101);
    Filter shriek(r, 6);
    Osc low, bow;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        float s = n.Next() * (Square(t * 120) > 0 ? 1.0f : 0.2f) * Hit(t, 0.001f, 0.06f);
        s += 0.9f * Hit(t, 0.003f, 0.25f) * Sine(low.Next(40 + 50 * std::exp(-t / 0.05f), r));
        shriek.Run(Saw(bow.Next(2200 + 30 * std::sin(kTau * 9 * t), r)), 2200);
        s += 0.5f * shriek.band * Hit(t, 0.02f, 0.4f);
        d[i] = s;
    }
    Edges(d, r);
    Peak(d, 0.9f);
}

// The last scream: a wide-open voice, wavering and falling.
void MakeMumScream(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(111);
    Voice v(r);
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const float hz = 520 - 140 * t / len + 15 * std::sin(kTau * 6 * t) + 8 * n.Next();
        const float s = v.Next(hz, 0.4f, n, r, 900, 1400, 2800);
        d[i] = Drive(s, 1.8f) * Gate(t, 0, len - 0.05f, 0.05f) * (t < len - 0.6f ? 1 : (len - t) / 0.6f);
    }
    Edges(d, r);
    Peak(d, 0.6f);  // a held, dense voice: loud enough at a lower peak
}

// Big shoes squeaking closer, and a music box gone out of tune; loops.
void MakeClownWalk(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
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
    Peak(d, 0.6f);
}

// "Ha, ha, ha": six syllables, each lower than the last.
void MakeClownLaugh(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(121);
    Voice v(r);
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const int syl = static_cast<int>(t / 0.26f);
        const float ts = t - 0.26f * static_cast<float>(syl);
        const float hz = 310 - 12 * static_cast<float>(syl) - 60 * ts;
        const float e = syl < 6 ? Hit(ts, 0.015f, 0.07f) : 0.0f;
        d[i] = e * v.Next(hz, 0.5f, n, r, 800, 1250, 2600);
    }
    Edges(d, r);
    Peak(d, 0.85f);
}

// The clown's scream: higher and harsher than any other, rising.
void MakeClownScream(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(131);
    Voice v(r);
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        const float hz = 700 + 220 * t / len + 30 * std::sin(kTau * 11 * t);
        const float s = v.Next(hz, 1.2f, n, r, 1000, 1700, 3200);
        d[i] = Drive(s, 2.5f) * Gate(t, 0, len, 0.04f) * (t < len - 0.7f ? 1 : (len - t) / 0.7f);
    }
    Edges(d, r);
    Peak(d, 0.6f);  // a held, dense voice: loud enough at a lower peak
}

// ---------------------------------------------------------------- the menu

// Into the dark: a deep boom under a rising rush.
void MakeRunStart(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(141);
    Filter f(r, 2);
    Osc o;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        f.Run(n.Next(), 200 + 2800 * t / len);
        d[i] = Hit(t, 0.005f, 0.7f) * Sine(o.Next(50, r)) + 0.5f * f.band * Gate(t, 0, len, 0.5f);
    }
    Edges(d, r);
    Peak(d, 0.8f);
}

void MakeClick(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(151);
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        d[i] = Hit(t, 0.0005f, 0.012f) * (Sine(1800 * t) + 0.3f * n.Next());
    }
    Edges(d, r, 0.0005f);
    Peak(d, 0.6f);
}

// A shimmer of bells rising, with sparkle.
void MakePackOpen(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(161);
    Filter f(r, 1);
    for (size_t i = 0; i < d.size(); ++i) {
        f.Run(n.Next(), 7000);
        d[i] = 0.15f * f.high * Hit(TimeOf(i, r), 0.2f, 0.5f);
    }
    constexpr float kHz[] = {523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f};
    for (int k = 0; k < 5; ++k) Bell(d, r, 0.12f * static_cast<float>(k), kHz[k], 0.4f, 0.35f, false);
    Edges(d, r);
    Peak(d, 0.75f);
}

// Paper sweeping past.
void MakePageTurn(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(171);
    Filter f(r, 1.5f);
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        f.Run(n.Next(), 1500 + 3500 * t / len);
        d[i] = f.band * std::sin(3.14159265f * t / len);
    }
    Edges(d, r);
    Peak(d, 0.5f);
}

// A slow music box in a minor key over a low hum; loops.
void MakeMenuTheme(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Osc hum, hum2;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        // Whole cycles in the loop, so the hum runs on across the seam.
        d[i] = 0.08f * (Sine(hum.Next(55, r)) + 0.5f * Sine(hum2.Next(82.5f, r))) *
               (0.7f + 0.3f * std::sin(kTau * t / len * 4));
    }
    constexpr float kTune[] = {440.0f, 523.3f, 659.3f, 587.3f, 523.3f, 493.9f, 440.0f, 0.0f,
                               349.2f, 440.0f, 523.3f, 493.9f, 440.0f, 415.3f, 440.0f, 0.0f};
    const int notes = static_cast<int>(len / 0.75f);
    for (int k = 0; k < notes; ++k) {
        const float hz = kTune[k % 16];
        if (hz > 0)
            Bell(d, r, 0.75f * static_cast<float>(k), hz * (k / 16 % 2 ? 0.5f : 1.0f), 0.3f, 0.6f, true);
    }
    Peak(d, 0.45f);
}

// The pack screen closing: air falling away and a soft lid.
void MakePackClose(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len), 0);
    Noise n(181);
    Filter f(r, 1.5f);
    Osc o;
    for (size_t i = 0; i < d.size(); ++i) {
        const float t = TimeOf(i, r);
        f.Run(n.Next(), 3000 - 2700 * std::min(t / 0.4f, 1.0f));
        float s = f.band * Gate(t, 0, 0.4f, 0.15f);
        s += 0.9f * Hit(t - 0.35f, 0.003f, 0.1f) * Sine(o.Next(70, r));
        d[i] = s;
    }
    Edges(d, r);
    Peak(d, 0.7f);
}

struct Recipe {
    const AudioClip* clip;
    int rate;
    void (*make)(std::vector<float>&, int, float);
};

const Recipe kRecipes[] = {
    {&kRunTrack, kMusic, MakeRunTrack},      {&kHeartbeat, kMusic, MakeHeartbeat},
    {&kFatalHit, kFx, MakeFatalHit},         {&kHit, kFx, MakeHit},
    {&kEndTrack, kMusic, MakeEndTrack},      {&kUnusedSting, kFx, MakeSting},
    {&kDoorCreak, kFx, MakeDoorCreak},       {&kDoorLock, kFx, MakeDoorLock},
    {&kMonstersOut, kFx, MakeMonstersOut},   {&kLaneClear, kFx, MakeLaneClear},
    {&kCoinPickup, kFx, MakeCoinPickup},
    {&kMedkitPickup, kFx, MakeMedkitPickup}, {&kCobraRattle, kFx, MakeCobraRattle},
    {&kCobraStrike, kFx, MakeCobraStrike},   {&kSlenderStatic, kFx, MakeSlenderStatic},
    {&kSharkSplash, kFx, MakeSharkSplash},   {&kSpiderSkitter, kFx, MakeSpiderSkitter},
    {&kSpiderHiss, kFx, MakeSpiderHiss},     {&kSirenCall, kFx, MakeSirenCall},
    {&kSirenReveal, kFx, MakeSirenReveal},   {&kMumFlash, kFx, MakeMumFlash},
    {&kMumScream, kFx, MakeMumScream},       {&kClownWalk, kFx, MakeClownWalk},
    {&kClownLaugh, kFx, MakeClownLaugh},     {&kClownScream, kFx, MakeClownScream},
    {&kRunStart, kFx, MakeRunStart},         {&kClick, kFx, MakeClick},
    {&kPackOpen, kFx, MakePackOpen},         {&kPageTurn, kFx, MakePageTurn},
    {&kMenuTheme, kMusic, MakeMenuTheme},    {&kPackClose, kFx, MakePackClose},
};
static_assert(std::size(kRecipes) == slot::kCount);

void Make(const Recipe& r) {
    // The clip's own samples, written here once and only read after.
    AudioSamples& s = sounds[static_cast<size_t>(r.clip->sound - sounds.data())];
    r.make(s.data, r.rate, r.clip->length);
    s.rate = r.rate;
}

}  // namespace

std::vector<const AudioClip*> All() {
    std::vector<const AudioClip*> out;
    for (const Recipe& r : kRecipes) out.push_back(r.clip);
    return out;
}

const AudioClip* ByName(std::string_view name) {
    for (const Recipe& r : kRecipes)
        if (r.clip->name == name) return r.clip;
    return nullptr;
}

double MakeSounds() {
    static std::once_flag once;
    double ms = 0;
    std::call_once(once, [&] {
        const auto t0 = std::chrono::steady_clock::now();
        // The long tracks take the most; a few threads share the list.
        const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        std::atomic<size_t> next{0};
        std::vector<std::thread> pool;
        for (unsigned w = 0; w < workers; ++w)
            pool.emplace_back([&next] {
                for (size_t i; (i = next++) < std::size(kRecipes);) Make(kRecipes[i]);
            });
        for (std::thread& t : pool) t.join();
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    });
    return ms;
}

}  // namespace dl::clips
