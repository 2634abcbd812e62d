#include "monsters/tarantul/TarantulSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Many small legs on stone: dry clicks at random, and a faint scrape; loops.
static void MakeSpiderSkitter(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len + 0.2f), 0);  // a tail to close the loop with
    Noise n(71), when(72);
    Filter click(r, 4), scrape(r, 2);
    float next = 0, amp = 0, tickEnd = -1;
    Fill(d, r, [&](float t) {
        if (t >= next) {
            amp = 0.4f + 0.6f * when.Unit();
            tickEnd = t + 0.002f;
            next = t + 0.005f + 0.045f * when.Unit();
        }
        click.Run(t < tickEnd ? amp * n.Next() : 0, 3500);
        scrape.Run(n.Next(), 1800);
        return click.band + 0.05f * scrape.band;
    });
    CloseLoop(d, r, len);
}

// The drop: a hiss that rises into a screech.
static void MakeSpiderHiss(std::vector<float>& d, int r, float len) {
    Noise n(81);
    Filter hiss(r, 1), tone(r, 5);
    Osc o;
    Fill(d, r, [&](float t) {
        hiss.Run(n.Next(), 2600);
        tone.Run(Saw(o.Next(1800 - 600 * t / len + 40 * std::sin(kTau * 30 * t), r)), 1800);
        return (hiss.high + 0.4f * tone.band) * Hit(t, 0.05f, 0.35f);
    });
    Edges(d, r);
}

const MadeClip kSpiderSkitter{"spider_skitter", 1.5f, kFx, 0.7f, MakeSpiderSkitter};
const MadeClip kSpiderHiss{"spider_hiss", 0.9f, kFx, 0.85f, MakeSpiderHiss};
const MadeClip* const kTarantulSounds[2] = {&kSpiderSkitter, &kSpiderHiss};

}  // namespace dl::clips
