// Steady play allocates nothing, the mixing of every frame included, with the starting kinds and
// with every kind's voice about. This binary counts every allocation made through new.
#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "monsters/Kinds.h"
#include "tests/audio/HeardRun.h"
#include "tests/support/CountAllocations.h"
#include "tests/support/Records.h"

namespace dl {
namespace {

TEST(SteadyMix, RunningWithItsTracksDoorsVoicesAndSwipesMixedEveryFrameAllocatesNothing) {
    for (bool everyKind : {false, true}) {
        SCOPED_TRACE(everyKind ? "every kind" : "the starting kinds");
        testing::HeardRun run(content::kRunScene);
        if (everyKind) {
            const auto ids = MonsterIds();
            run.Run("pref data " + testing::UnlockingRecord({ids.begin(), ids.end()}) + "\n");
        }
        run.world().random().Seed(2);
        run.driver->SetAutoplay(true);
        run.Listen(240);                       // past the first doors, so every pool has its working size
        run.Run("swipe left\nswipe right\n");  // and the input queue
        const long before = dl::testing::Allocations();
        const size_t shots = run.world().audio().count();
        run.Listen(60 * 20);
        EXPECT_EQ(dl::testing::Allocations() - before, 0);
        EXPECT_GT(run.world().audio().count(), shots) << "doors creaked in the measured frames";
        EXPECT_GT(run.rms, 0.0f);
    }
}

}  // namespace
}  // namespace dl
