// A level with every monster kind unlocked, autoplayed from the menu: the careful player still
// reaches the end screen, since every kind keeps to the wrong lanes or leaves the runner's lane.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "engine/Preferences.h"
#include "monsters/Kinds.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Records.h"

namespace dl {
namespace {

std::string EveryMonsterUnlocked() {
    const auto ids = MonsterIds();
    return testing::UnlockingRecord({ids.begin(), ids.end()});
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

// Poses only the picture sees are made when it is drawn. A game drawn every frame and one looked at
// only now and then show the same scene at every look, scenery and parts included, and play alike.
// One game at a time: the runner is one for the whole program.
std::vector<std::string> Looks(bool drawEveryFrame) {
    testing::GameHarness h(4);
    if (drawEveryFrame)
        h.driver.SetStepper([](World& w) {
            w.Step();
            w.PoseForDrawing();
        });
    h.Run("pref played 3\npref data " + EveryMonsterUnlocked());
    h.driver.SetAutoplay(true);
    std::vector<std::string> looks;
    // A prime number of frames apart, so the looks fall at every stage of the clips and props.
    while (h.driver.frames() < 60 * 60 * 15 && h.driver.Step(997)) {
        looks.push_back(h.driver.Dump());
        if (Autopilot::Look() != Autopilot::Outcome::Playing) break;
    }
    return looks;
}

TEST(AllMonsters, ALevelDrawnEveryFrameShowsAndPlaysAsOneLookedAtNowAndThen) {
    const std::vector<std::string> drawn = Looks(true), undrawn = Looks(false);
    ASSERT_GT(drawn.size(), 40u);
    ASSERT_EQ(drawn.size(), undrawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        const std::string &a = drawn[i], &b = undrawn[i];
        const size_t at =
            static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
        const size_t from = at < 200 ? 0 : at - 200;
        ASSERT_TRUE(a == b) << "look " << i << " first differs after: " << a.substr(from, at - from);
    }
}

}  // namespace
}  // namespace dl
