#include "monsters/titan/TitanSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Over you: a bellow from a chest the size of a room.
constexpr Cry kTitanBellowCry{272, {0, 0, 0.6f, 0, 0}, {}, {1, 65, 75, 0.9f}, {}, {0.2f, 1.0f, 0.6f}, 1.8f};

// Something vast walking: slow footfalls that shake the floor, and grit falling after each.
static void MakeTitanSteps(std::vector<float>& d, int r, float len) {
    FillLoop(d, r, len, 0.5f, [&, n = Noise(271), step = Stomp(r), grit = Filter(r, 3)](float t) mutable {
        // A step every 0.9 s, four to the loop, the second foot a little lighter.
        const float u = std::fmod(t, 0.9f);
        const float foot = std::fmod(std::floor(t / 0.9f), 2.0f) > 0 ? 0.75f : 1.0f;
        grit.Run(n.Unit() < 0.05f ? n.Next() : 0.0f, 1600);
        return foot * (0.6f * step.Next(u, 38, 420, n, r) + 3.5f * Gate(u, 0.05f, 0.6f, 0.15f) * grit.band);
    });
}

const MadeClip kTitanSteps{"titan_steps", 3.6f, kFx, 0.6f, MakeTitanSteps};
const MadeClip kTitanBellow{"titan_bellow", 2.4f, kFx, 0.85f, CryRecipe<kTitanBellowCry>};

const MadeClip* const kTitanSounds[2] = {&kTitanSteps, &kTitanBellow};

}  // namespace dl::clips
