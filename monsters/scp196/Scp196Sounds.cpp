#include "monsters/scp196/Scp196Sounds.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

namespace dl::clips {

using namespace synth;

// Seen: a rising, tearing shriek over a growl.
constexpr Cry kScp196ShriekCry{
    262, {1100, 1300, 0.4f, 0, 0}, {0.6f, 0.6f, 1200, 2500, 3500}, {1, 220, 330, 1}, {}, {0.03f, 0.5f, 0.35f},
    1.5f};

// A limp: one heavy step, a foot dragged over stone after it, and a low moan under the breath.
static void MakeScp196Drag(std::vector<float>& d, int r, float len) {
    Noise n(261);
    Stomp step(r);
    Filter scrape(r, 1.8f);
    Voice moan(r);
    const float half = len / 2;
    FillLoop(d, r, len, 0.4f, [&](float t) {
        const float u = std::fmod(t, half);
        scrape.Run(n.Next(), 1100 + 300 * std::sin(kTau * 3 * u));
        const float drag = Gate(u, 0.2f, 0.7f, 0.2f);
        const float m = moan.Next(110 + 6 * std::sin(kTau * t / len), 0.5f, n, r, 450, 800, 2400);
        return 0.9f * step.Next(u, 60, 500, n, r) + 0.7f * drag * scrape.band + 0.25f * m;
    });
}

const MadeClip kScp196Drag{"scp196_drag", 2.8f, kFx, 0.55f, MakeScp196Drag};
const MadeClip kScp196Shriek{"scp196_shriek", 1.5f, kFx, 0.85f, CryRecipe<kScp196ShriekCry>};

const MadeClip* const kScp196Sounds[2] = {&kScp196Drag, &kScp196Shriek};

}  // namespace dl::clips
