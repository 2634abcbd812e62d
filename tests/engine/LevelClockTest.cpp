// The clock of the scene in play: it runs with game time and starts again at every scene load, while
// the game's own clock goes on.
#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/World.h"

namespace dl {
namespace {

TEST(LevelClock, AdvancesWithEachFrameAndRestartsAtEveryLoad) {
    MemoryPreferences prefs;
    World world(prefs);
    world.RegisterScene(0, "menu", [](World& w) { w.CreateObject("menu"); });
    world.RegisterScene(1, "run", [](World& w) { w.CreateObject("run"); });
    world.LoadScene(0);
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

}  // namespace
}  // namespace dl
