// A level with every monster kind unlocked, autoplayed from the menu: the careful player still
// reaches the end screen, since every kind keeps to the wrong lanes or leaves the runner's lane.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Autopilot.h"
#include "app/SaveTool.h"
#include "content/Monsters.h"
#include "engine/Preferences.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"

namespace dl {
namespace {

std::string EveryMonsterUnlocked() {
    std::string json = R"({"coins":0,"random":1,"enemy":[)";
    for (size_t i = 0; i < content::kMonsterIds.size(); ++i) {
        if (i) json += ',';
        json += '"' + std::string(content::kMonsterIds[i]) + '"';
    }
    json += "]}";
    MemoryPreferences none;
    std::istringstream in(json);
    std::ostringstream out, err;
    EXPECT_EQ(RunSaveTool("encode", none, in, out, err), 0) << err.str();
    std::string data = out.str();
    while (!data.empty() && (data.back() == '\n' || data.back() == '\r')) data.pop_back();
    return data;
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
