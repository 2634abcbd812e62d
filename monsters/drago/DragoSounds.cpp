#include "monsters/drago/DragoSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// On the wing: slow beats of leather pushing air, a rumble in the throat between them.
static void MakeDragoWings(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len + 0.4f), 0);
    Noise n(221);
    Filter whoosh(r, 1.5f);
    Growl g(r);
    Fill(d, r, [&](float t) {
        // 1.6 beats a second: four to the loop, so the seam falls between two.
        const float flap = Hit(std::fmod(t * 1.6f, 1.0f), 0.08f, 0.12f);
        whoosh.Run(n.Next(), 250 + 500 * flap);
        const float rumble = g.Next(70 + 8 * std::sin(kTau * 0.4f * t), 0.2f, 0.6f, n, r);
        return 1.4f * flap * whoosh.band + 0.35f * rumble;
    });
    CloseLoop(d, r, len);
}

// It strikes: a roar from deep in the chest with a hiss of fire over it.
static void MakeDragoRoar(std::vector<float>& d, int r, float) {
    Noise n(222);
    Growl g(r);
    Filter fire(r, 0.8f);
    Fill(d, r, [&](float t) {
        const float e = Shape(t, 0.12f, 0.7f, 0.4f, 0.3f);
        const float roar = g.Next(110 - 25 * std::min(t / 1.2f, 1.0f), std::min(t / 0.3f, 1.0f), 0.8f, n, r);
        fire.Run(n.Next(), 2500);
        return Drive(e * (roar + 0.35f * fire.high * Shape(t, 0.2f, 0.5f, 0.3f)), 1.6f);
    });
    Edges(d, r);
}

const MadeClip kDragoWings{"drago_wings", 2.5f, kFx, 0.55f, MakeDragoWings};
const MadeClip kDragoRoar{"drago_roar", 1.8f, kFx, 0.85f, MakeDragoRoar};

const MadeClip* const kDragoSounds[2] = {&kDragoWings, &kDragoRoar};

}  // namespace dl::clips
