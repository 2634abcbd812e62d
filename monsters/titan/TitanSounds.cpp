#include "monsters/titan/TitanSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Something vast walking: slow footfalls that shake the floor, and grit falling after each.
static void MakeTitanSteps(std::vector<float>& d, int r, float len) {
    d.assign(Samples(r, len + 0.5f), 0);
    Noise n(271);
    Stomp step(r);
    Filter grit(r, 3);
    Fill(d, r, [&](float t) {
        // A step every 0.9 s, four to the loop, the second foot a little lighter.
        const float u = std::fmod(t, 0.9f);
        const float foot = std::fmod(std::floor(t / 0.9f), 2.0f) > 0 ? 0.75f : 1.0f;
        grit.Run(n.Unit() < 0.05f ? n.Next() : 0.0f, 1600);
        return foot * (0.6f * step.Next(u, 38, 420, n, r) + 3.5f * Gate(u, 0.05f, 0.6f, 0.15f) * grit.band);
    });
    CloseLoop(d, r, len);
}

// Over you: a bellow from a chest the size of a room.
static void MakeTitanBellow(std::vector<float>& d, int r, float) {
    Noise n(272);
    Growl g(r);
    Osc sub;
    Fill(d, r, [&](float t) {
        const float open = std::min(t / 0.6f, 1.0f);
        const float s = g.Next(65 + 10 * open, open, 0.9f, n, r) + 0.5f * Sine(sub.Next(33, r));
        return Drive(Shape(t, 0.2f, 1.0f, 0.6f, 0.3f) * s, 1.8f);
    });
    Edges(d, r);
}

const MadeClip kTitanSteps{"titan_steps", 3.6f, kFx, 0.6f, MakeTitanSteps};
const MadeClip kTitanBellow{"titan_bellow", 2.4f, kFx, 0.85f, MakeTitanBellow};

const MadeClip* const kTitanSounds[2] = {&kTitanSteps, &kTitanBellow};

}  // namespace dl::clips
