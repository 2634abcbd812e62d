#include "monsters/drago/DragoSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// It strikes: a roar from deep in the chest with a hiss of fire over it.
constexpr Cry kDragoRoarCry{222,           {0, 0, 1.2f, 0, 0},  {},  {1, 110, 85, 0.8f},
                            {0.35f, 2500}, {0.12f, 0.7f, 0.4f}, 1.6f};

// On the wing: slow beats of leather pushing air, a rumble in the throat between them.
static void MakeDragoWings(std::vector<float>& d, int r, float len) {
    FillLoop(d, r, len, 0.4f, [&, n = Noise(221), whoosh = Filter(r, 1.5f), g = Growl(r)](float t) mutable {
        // 1.6 beats a second: four to the loop, so the seam falls between two.
        const float flap = Hit(std::fmod(t * 1.6f, 1.0f), 0.08f, 0.12f);
        whoosh.Run(n.Next(), 250 + 500 * flap);
        const float rumble = g.Next(70 + 8 * std::sin(kTau * 0.4f * t), 0.2f, 0.6f, n, r);
        return 1.4f * flap * whoosh.band + 0.35f * rumble;
    });
}

const MadeClip kDragoWings{"drago_wings", 2.5f, kFx, 0.55f, MakeDragoWings};
const MadeClip kDragoRoar{"drago_roar", 1.8f, kFx, 0.85f, CryRecipe<kDragoRoarCry>};

const MadeClip* const kDragoSounds[2] = {&kDragoWings, &kDragoRoar};

}  // namespace dl::clips
