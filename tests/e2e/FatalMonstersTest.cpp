// The kinds that end a run at one touch, met the way a careless player meets them: the only kind
// unlocked, the runner swiped into a wrong lane of the first task, then left alone. Each run reaches
// the result screen, and only once, although the monster stays at the runner after the loss.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "app/Autopilot.h"
#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "engine/Preferences.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Records.h"

namespace dl {
namespace {

std::string OnlyUnlocked(std::string_view id) {
    return testing::UnlockingRecord({id});
}

TEST(FatalKinds, MetInAWrongLaneEachEndsTheRunWithOneResultScreen) {
    // The three tagged to end a run at once, and the clown, whose card takes all 100 health.
    for (const char* id : {"sirenhead", "mum", "slenderman", "penywise"}) {
        for (uint64_t seed : {2, 7}) {
            SCOPED_TRACE(std::string(id) + ", seed " + std::to_string(seed));
            testing::GameHarness h(seed);
            h.driver.SetStartScene(1);
            h.Run("pref played 3\npref data " + OnlyUnlocked(id) + "\nframes 1");
            SwipeController* r = SwipeController::Instance.get();
            ASSERT_NE(r, nullptr);

            auto open = [&] { return !r->locking && r->generator && r->generator->direction(); };
            ASSERT_TRUE(h.StepUntil(600, open, "the first task"));
            const LanePattern& task = *r->generator->direction();
            const int lane = lanes::Of(r->destination);
            if (task[static_cast<size_t>(lane)] == 1) {
                ASSERT_TRUE(task[0] == 0 || task[2] == 0) << "a task with only the centre wrong";
                h.Run(task[0] == 0 ? "swipe left" : "swipe right");
            }

            // The result screen comes, and stays the only one for the next 40 seconds.
            int shown = 0;
            bool was = false;
            auto lost = [&] { return Autopilot::Look() == Autopilot::Outcome::Lost; };
            ASSERT_TRUE(h.StepUntil(60 * 40, lost, "the loss"));
            h.driver.StepUntil(60 * 40, [&] {
                const bool now = r->shop->activeSelf();
                shown += now && !was;
                was = now;
                return false;
            });
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(r->forwardSpeed, 0);
            EXPECT_FALSE(r->pause->activeSelf());
        }
    }
}

}  // namespace
}  // namespace dl
