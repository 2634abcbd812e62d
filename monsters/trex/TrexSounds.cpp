#include "monsters/trex/TrexSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// At you: the roar, a growl and an open throat above it, falling.
constexpr Cry kTrexRoarCry{
    282, {135, 90, 1.5f, 0, 0}, {0.4f, 0.8f, 500, 1000, 2400}, {1, 90, 60, 1}, {}, {0.1f, 0.8f, 0.5f}, 1.8f};

// Coming on fast: heavy strides, and a snort of breath every other one.
static void MakeTrexSteps(std::vector<float>& d, int r, float len) {
    FillLoop(d, r, len, 0.4f, [&, n = Noise(281), step = Stomp(r), snort = Filter(r, 3)](float t) mutable {
        const float u = std::fmod(t, 0.6f), w = std::fmod(t + 0.3f, 1.2f);
        snort.Run(n.Next(), 650 + 300 * std::exp(-w / 0.1f));
        return 0.6f * step.Next(u, 45, 520, n, r) + 2.0f * Hit(w, 0.03f, 0.18f) * snort.band;
    });
}

const MadeClip kTrexSteps{"trex_steps", 2.4f, kFx, 0.6f, MakeTrexSteps};
const MadeClip kTrexRoar{"trex_roar", 2.0f, kFx, 0.85f, CryRecipe<kTrexRoarCry>};

const MadeClip* const kTrexSounds[2] = {&kTrexSteps, &kTrexRoar};

}  // namespace dl::clips
