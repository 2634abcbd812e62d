#include "monsters/jeerachi/JeerachiSounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// It turns round: a thin shriek shaking with a hiss.
constexpr Cry kJeerachiShriekCry{
    232, {900, 900, 1, 11, 120}, {1, 0.5f, 1000, 2200, 3400}, {}, {0.4f, 3000}, {0.02f, 0.3f, 0.35f}, 1.4f};

// Joints that should not bend: three slow creaks of bone, each higher, and wet snaps between them.
static void MakeJeerachiCreak(std::vector<float>& d, int r, float len) {
    Noise n(231);
    Filter bone(r, 12), snap(r, 8);
    const float third = len / 3;
    float next = 0;
    FillLoop(d, r, len, 0.3f, [&](float t) {
        const float u = std::fmod(t, third), k = std::floor(t / third);
        const float rate = 50 + 70 * u / third;
        float pulse = 0;
        if (t >= next) {
            pulse = 1;
            next = t + 1 / rate;
        }
        bone.Run(pulse, 1100 + 300 * std::fmod(k, 3.0f));
        snap.Run(n.Unit() < 0.0015f ? n.Next() * 4 : 0.0f, 3000);
        return Gate(u, 0.05f, 0.45f, 0.05f) * bone.band + 0.8f * snap.band;
    });
}

const MadeClip kJeerachiCreak{"jeerachi_creak", 2.2f, kFx, 0.5f, MakeJeerachiCreak};
const MadeClip kJeerachiShriek{"jeerachi_shriek", 1.3f, kFx, 0.8f, CryRecipe<kJeerachiShriekCry>};

const MadeClip* const kJeerachiSounds[2] = {&kJeerachiCreak, &kJeerachiShriek};

}  // namespace dl::clips
