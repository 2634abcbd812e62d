// A level with every monster kind unlocked, autoplayed from the menu: the careful player still
// reaches the end screen, since every kind keeps to the wrong lanes or leaves the runner's lane.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Autopilot.h"
#include "content/Monsters.h"
#include "engine/Preferences.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Records.h"

namespace dl {
namespace {

std::string EveryMonsterUnlocked() {
    return testing::UnlockingRecord({content::kMonsterIds.begin(), content::kMonsterIds.end()});
}

TEST(AllMonsters, TheAutopilotReachesTheEndScreenWithEveryKindUnlocked) {
    const std::string data = EveryMonsterUnlocked();
    for (uint64_t seed : {1, 4}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testing::GameHarness h(seed);
        h.Run("pref played 3\npref data " + data);
        h.driver.SetAutoplay(true);
        EXPECT_EQ(h.driver.PlayOut(60 * 60 * 15), Autopilot::Outcome::Ended);
        EXPECT_EQ(SwipeController::Instance->health, 100);
    }
}

}  // namespace
}  // namespace dl
