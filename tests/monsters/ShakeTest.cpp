// The titan and the T. rex shake the runner as they come: the rig bobs off its usual path by a few
// hundredths, a little differently each frame, and goes back to it once they are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "monsters/titan/Titan.h"
#include "monsters/trex/Trex.h"
#include "tests/monsters/MonsterScene.h"

namespace dl::testing {
namespace {

// The rig's height over `frames` frames of running in the middle lane, with or without the kind out
// in the left lane.
std::vector<float> Heights(const char* id, bool withMonster, int frames) {
    MonsterScene s;
    s.PutRunner(1, 40, Runner::kRunSpeed);
    if (withMonster) {
        if (std::string(id) == "titan")
            s.Spawn<Titan>(id, 0, {}, 60);
        else
            s.Spawn<Trex>(id, 0, {}, 60);
    }
    std::vector<float> y;
    for (int i = 0; i < frames; ++i) {
        s.Step();
        y.push_back(s.runner->transform().position().y);
    }
    return y;
}

TEST(Shake, TheHeavyKindsShakeTheRigByAFewHundredths) {
    for (const char* id : {"titan", "trex"}) {
        SCOPED_TRACE(id);
        const std::vector<float> calm = Heights(id, false, 90), shaken = Heights(id, true, 90);
        float most = 0;
        int moved = 0;
        for (size_t i = 0; i < calm.size(); ++i) {
            const float d = std::fabs(shaken[i] - calm[i]);
            most = std::max(most, d);
            if (d > 1e-4f) ++moved;
        }
        // Each frame adds at most 0.05, and the rig eases a quarter of the way back each frame.
        EXPECT_GT(most, 0.01f);
        EXPECT_LT(most, 0.2f);
        EXPECT_GT(moved, 60);
    }
}

}  // namespace
}  // namespace dl::testing
