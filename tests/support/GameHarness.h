#pragma once
// The whole game with in-memory preferences, played by its headless driver: script lines, the
// autopilot, frames. Its log is checked when it goes away, as a scene harness's is (see LogCheck).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "tests/support/LogCheck.h"

namespace dl::testing {

class GameHarness {
public:
    MemoryPreferences prefs;
    Game game{prefs};
    HeadlessDriver driver{game};
    std::ostringstream out;  // the dumps

    explicit GameHarness(uint64_t seed) { world().random().Seed(seed); }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    World& world() { return game.world(); }
    void Run(const std::string& script) { driver.RunScriptText(script, out); }

    // As the driver's, and a wait that runs out fails, naming what it was for.
    bool StepUntil(long long maxFrames, const std::function<bool()>& done, std::string_view what) {
        if (driver.StepUntil(maxFrames, done)) return true;
        ADD_FAILURE() << "still waiting for " << what << " after " << maxFrames << " frames (frame "
                      << driver.frames() << "); the log ends:\n"
                      << log.Tail();
        return false;
    }

    void ExpectLogged(std::string part) { log.Expect(std::move(part)); }

    LogCheck log{game.world().log()};
};

}  // namespace dl::testing
