#include "monsters/wendigo/WendigoSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// On you: a screech over a growl, the pitch shaking loose.
constexpr Cry kWendigoScreechCry{292,
                                 {700, 1200, 0.3f, 13, 80},
                                 {1, 0.5f, 900, 2000, 3200},
                                 {0.6f, 150, 150, 1},
                                 {},
                                 {0.02f, 0.45f, 0.35f},
                                 1.5f};

// Hungry: a rasping breath in and out, and antlers knocking.
static void MakeWendigoBreath(std::vector<float>& d, int r, float len) {
    FillLoop(d, r, len, 0.3f, [&, n = Noise(291), rasp = Voice(r), knock = Filter(r, 9)](float t) mutable {
        const float u = std::fmod(t, len / 2) / (len / 2);  // one breath in, one out
        const float breath = std::sin(3.14159265f * u);
        const float s = rasp.Next(95, 5, n, r, 900 + 400 * u, 1700, 2900);
        const float k = std::fmod(t, 0.7f);
        knock.Run(k < 0.003f ? 1.0f : 0.0f, 1400);
        return 0.3f * breath * breath * s + 2.0f * knock.band;
    });
}

const MadeClip kWendigoBreath{"wendigo_breath", 2.0f, kFx, 0.5f, MakeWendigoBreath};
const MadeClip kWendigoScreech{"wendigo_screech", 1.4f, kFx, 0.85f, CryRecipe<kWendigoScreechCry>};

const MadeClip* const kWendigoSounds[2] = {&kWendigoBreath, &kWendigoScreech};

}  // namespace dl::clips
