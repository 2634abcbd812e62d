// The clock of the scene in play: it runs with game time and starts again at every scene load, while
// the game's own clock goes on. All the clocks count frames: a whole number of seconds after any
// frame they read exactly that, at any rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/World.h"

namespace dl {
namespace {

// A world with two scenes, the first loaded.
struct LevelClock : ::testing::Test {
    MemoryPreferences prefs;
    World world{prefs};
    LevelClock() {
        world.RegisterScene(0, "menu", [](World& w) { w.CreateObject("menu"); });
        world.RegisterScene(1, "run", [](World& w) { w.CreateObject("run"); });
        world.LoadScene(0);
    }
};

TEST_F(LevelClock, AdvancesWithEachFrameAndRestartsAtEveryLoad) {
    const double dt = world.frameDuration();
    for (int i = 0; i < 30; ++i) world.Step();
    EXPECT_NEAR(world.time().timeSinceLevelLoad, 30 * dt, 1e-6);

    const double before = world.time().time;
    world.LoadScene(1);
    EXPECT_EQ(world.time().timeSinceLevelLoad, 0);
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_NEAR(world.time().timeSinceLevelLoad, 10 * dt, 1e-6);
    EXPECT_NEAR(world.time().time, before + 10 * dt, 1e-6);
}

// The clocks after each of a run of frames at one rate.
struct Readings {
    int rate;
    std::vector<double> game, level, real;
};

// How many pairs of readings a whole number of seconds apart, up to 13, differ by anything but it,
// and the first of them.
std::string Inexact(const std::vector<double>& clock, int rate) {
    int wrong = 0;
    std::string first;
    for (size_t a = 0; a < clock.size(); ++a)
        for (int k = 1; k <= 13; ++k) {
            const size_t b = a + static_cast<size_t>(k * rate);
            if (b >= clock.size() || clock[b] - clock[a] == k) continue;
            if (wrong++ == 0)
                first = "from reading " + std::to_string(a) + " to " + std::to_string(k) + " s on";
        }
    return wrong ? std::to_string(wrong) + " pairs, the first " + first : "";
}

TEST_F(LevelClock, FramesAWholeNumberOfSecondsApartReadExactlyThatFarApart) {
    for (int i = 0; i < 1001; ++i) world.Step();
    world.LoadScene(1);
    std::vector<Readings> runs;
    for (int rate : {60, 30, 60}) {
        world.application().targetFrameRate = rate;
        Readings r{rate, {}, {}, {}};
        for (int i = 0; i < 60 * 150; ++i) {
            const double before = world.time().time;
            world.Step();
            ASSERT_NEAR(world.time().time - before, 1.0 / rate, 1e-9) << "a rate of " << rate;
            r.game.push_back(world.time().time);
            r.level.push_back(world.time().timeSinceLevelLoad);
            r.real.push_back(world.time().realtimeSinceStartup);
        }
        runs.push_back(std::move(r));
    }
    for (const Readings& r : runs) {
        SCOPED_TRACE("a rate of " + std::to_string(r.rate));
        EXPECT_EQ(Inexact(r.game, r.rate), "") << "game time";
        EXPECT_EQ(Inexact(r.level, r.rate), "") << "time since the level loaded";
        EXPECT_EQ(Inexact(r.real, r.rate), "") << "simulated real time";
    }
}

}  // namespace
}  // namespace dl
