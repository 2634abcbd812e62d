// Drawing a steady frame must not touch the heap: this binary counts every allocation made
// through new on the frames' thread. The sculpted bodies are made on a thread of their own, which
// may still be at it in the first steady frames; what it allocates is not a frame's.
#include "GameWindow.h"
#include "engine/PostProcessing.h"
#include "tests/support/CountAllocations.h"

namespace dl::test {
namespace {

TEST(WindowSteadyFrame, DrawingTheRunAllocatesNothingWhileNoTextChanges) {
    DL_NEED_DISPLAY();
    testing::CountOnlyThisThread();
    GameWindow g(3);
    ASSERT_TRUE(g.StartRun());
    for (int i = 0; i < 120; ++i) {
        g.driver().Step(1);
        g.app().Render();
    }
    // Right after the score turns, nothing on screen changes its text for a good while.
    const float s = SwipeController::Instance->s;
    ASSERT_TRUE(g.Until(1200, [s] { return SwipeController::Instance->s != s; }));
    g.app().Render();
    long during = 0;
    for (int i = 0; i < 120; ++i) {
        g.driver().Step(1);
        const long before = testing::Allocations();
        g.app().Render();
        during += testing::Allocations() - before;
    }
    EXPECT_EQ(during, 0);

    // Every effect at its strongest, the glitch's blocks drawn anew as its clock turns.
    PostProcessing& pp = *g.world().renderSettings().postProcessing;
    pp.Blur = pp.Bloom = pp.Distortion = true;
    pp.BloomAmount = 15;
    pp.FrostAmount = 0.48f;
    pp.LensDistortion = 1;
    pp.PixelGlitch = 4;
    g.app().Render();
    // Again just after the score turns, so no text is laid out anew while the effects are judged.
    const float s2 = SwipeController::Instance->s;
    ASSERT_TRUE(g.Until(1200, [s2] { return SwipeController::Instance->s != s2; }));
    g.app().Render();
    long strongest = 0;
    for (int i = 0; i < 60; ++i) {
        g.driver().Step(1);
        pp.FrostAmount = 0.48f;
        const long before = testing::Allocations();
        g.app().Render();
        strongest += testing::Allocations() - before;
    }
    EXPECT_EQ(strongest, 0);
}

}  // namespace
}  // namespace dl::test
