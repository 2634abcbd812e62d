// Steady play must not touch the heap: this binary counts every allocation made through new.
#include <gtest/gtest.h>

#include "tests/run/RunnerFixture.h"
#include "tests/support/CountAllocations.h"

namespace dl {
namespace {

TEST(SteadyFrame, RunningSwipingScoringAndLayingTilesAllocateNothing) {
    testing::RunnerScene scene;
    scene.runner->Shake(true);
    scene.runner->health = 40;  // frost on
    scene.PlaceAt(35);          // tiles and score change within the measured frames
    scene.Step(5);
    for (int i = 0; i < 3; ++i) scene.Swipe(50);  // warm the input queue to its working size
    scene.Step(5);

    long before = dl::testing::Allocations();
    scene.Step(60);
    scene.Swipe(-50);
    scene.Swipe(50);
    scene.Step(60 * 10);  // past another tile and several score changes
    long during = dl::testing::Allocations() - before;
    EXPECT_EQ(during, 0);
    EXPECT_GT(scene.rig->transform().position().z, 35 + 50);
}

}  // namespace
}  // namespace dl
