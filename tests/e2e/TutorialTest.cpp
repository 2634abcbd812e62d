// The first run's hint against the task the real track hands out, from a fresh install's menu, over
// many seeds: it stops a runner in a wrong lane and names the way to the nearest right lane until a
// swipe reaches one, and tells a runner already in a right lane so while it runs on.
#include <gtest/gtest.h>

#include <string>

#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"

namespace dl {
namespace {

std::string HintOf(const SwipeController& r) {
    return r.tutorial->GetComponentInChildren<UIText>(true)->text;
}

TEST(FirstRunHint, AgreesWithTheFirstTaskInEverySeed) {
    int held = 0, safe = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testing::GameHarness g(seed);
        g.Run("frames 2\nclick Start");
        auto hintShown = [] {
            const SwipeController* r = SwipeController::Instance.get();
            return r && r->tutorial->activeSelf();
        };
        ASSERT_TRUE(g.StepUntil(600, hintShown, "the first run's hint"));
        const SwipeController& r = *SwipeController::Instance;
        ASSERT_FALSE(r.locking);
        const LanePattern& right = *r.generator->direction();
        const int lane = lanes::Of(r.destination);
        const int target = lanes::NearestRight(right, lane);
        if (target == lane) {
            ++safe;
            EXPECT_EQ(HintOf(r), "this lane is safe");
            g.Run("frames 30");
            EXPECT_EQ(r.forwardSpeed, Runner::kRunSpeed);
            continue;
        }
        ++held;
        // Swipes as the hint says, one lane at a time, until it lets the runner go.
        for (int swipes = 0; r.tutorial->activeSelf(); ++swipes) {
            ASSERT_LT(swipes, 2) << "two swipes reach any lane";
            EXPECT_EQ(r.forwardSpeed, 0);
            const int now = lanes::Of(r.destination);
            const int to = lanes::NearestRight(right, now);
            ASSERT_NE(to, now);
            const std::string hint = HintOf(r);
            EXPECT_EQ(hint, to < now ? "swipe left" : "swipe right");
            g.Run(to < now ? "swipe left" : "swipe right");
        }
        EXPECT_EQ(right[static_cast<size_t>(lanes::Of(r.destination))], 1);
        EXPECT_EQ(r.forwardSpeed, Runner::kRunSpeed);
    }
    // Both kinds of first task come up.
    EXPECT_GT(held, 0);
    EXPECT_GT(safe, 0);
}

}  // namespace
}  // namespace dl
