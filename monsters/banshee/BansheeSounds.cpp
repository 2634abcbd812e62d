#include "monsters/banshee/BansheeSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// The wail: thrown back, a voice climbing into a shaking cry that breaks off and dies away.
constexpr Cry kBansheeWailCry{
    212, {520, 880, 0.5f, 6, 25}, {1, 0.35f, 850, 1800, 3000}, {}, {}, {0.08f, 0.6f, 0.35f}, 1.3f};

// Gliding closer: a low, breathy moan and a second voice a semitone above it, swelling and sinking.
static void MakeBansheeMoan(std::vector<float>& d, int r, float len) {
    FillLoop(d, r, len, 0.5f, [&, n = Noise(211), a = Voice(r), b = Voice(r)](float t) mutable {
        const float hz = 190 + 18 * std::sin(kTau * 2 * t / len);
        const float s =
            a.Next(hz, 0.6f, n, r, 380, 760, 2500) + 0.5f * b.Next(hz * 1.06f, 0.6f, n, r, 420, 820, 2600);
        return s * (0.6f + 0.4f * std::sin(kTau * 2 * t / len + 1));
    });
}

const MadeClip kBansheeMoan{"banshee_moan", 3.3f, kFx, 0.5f, MakeBansheeMoan};
const MadeClip kBansheeWail{"banshee_wail", 1.8f, kFx, 0.8f, CryRecipe<kBansheeWailCry>};

const MadeClip* const kBansheeSounds[2] = {&kBansheeMoan, &kBansheeWail};

}  // namespace dl::clips
