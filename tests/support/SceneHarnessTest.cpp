// The harness every scene test stands on: a step that throws fails the test unless the test declared
// it, a declared line that never comes fails it too, and a wait that runs out says what it was for.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/World.h"
#include "tests/support/SceneHarness.h"

namespace dl {
namespace {

using testing::SceneHarness;

// Throws from every per-frame step.
struct Faulty : Component {
    void Update() override { throw std::runtime_error("broken step"); }
};

// A scene with one faulty object; `steps` frames played.
void PlayFaulty(SceneHarness& scene, int steps) {
    scene.LoadScene([](World& w) { w.CreateObject("Gadget").AddComponent<Faulty>(); });
    scene.Step(steps);
}

TEST(SceneHarness, AStepThatThrowsFailsTheTestWithTheLineAndHowOftenItCame) {
    EXPECT_NONFATAL_FAILURE(
        {
            SceneHarness scene;
            PlayFaulty(scene, 3);
        },
        "Faulty.Update on 'Gadget': broken step (3 times)");
}

TEST(SceneHarness, ADeclaredErrorPassesAndWarningsNeverFail) {
    SceneHarness scene;
    scene.ExpectLogged("broken step");
    PlayFaulty(scene, 2);
    scene.world.log().Warning("a refused change");
    scene.world.log().Info("a debug line");
}

TEST(SceneHarness, ADeclaredLineThatNeverCameFails) {
    EXPECT_NONFATAL_FAILURE(
        {
            SceneHarness scene;
            scene.ExpectLogged("could not be read");
            scene.world.log().Warning("could not be written");
            scene.Step();
        },
        "\"could not be read\"");
}

TEST(SceneHarness, AWaitThatRunsOutFailsNamingWhatItWasFor) {
    SceneHarness scene;
    bool reached = true;
    EXPECT_NONFATAL_FAILURE(reached = scene.StepUntil(
                                5, [] { return false; }, "the door"),
                            "still waiting for the door after 5 frames");
    EXPECT_FALSE(reached);
    EXPECT_EQ(scene.world.time().frameCount, 5);
    EXPECT_TRUE(scene.StepUntil(
        5, [&] { return scene.world.time().frameCount == 7; }, "frame 7"));
}

TEST(LogLevels, TheSinkGetsEveryLineWithWarningsAndErrorsMarked) {
    SceneHarness scene;
    std::vector<std::string> sunk;
    scene.world.log().SetSink([&](std::string_view line) { sunk.emplace_back(line); });
    scene.ExpectLogged("broken step");
    PlayFaulty(scene, 1);
    scene.world.log().Warning("coins refused");
    scene.world.log().Info("1 0 0");
    EXPECT_EQ(sunk,
              (std::vector<std::string>{
                  "error: exception in dl::(anonymous namespace)::Faulty.Update on 'Gadget': broken step",
                  "warning: coins refused", "1 0 0"}));
    const auto& lines = scene.world.log().lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[1].text, "coins refused");  // the captured text has no prefix
    EXPECT_EQ(lines[2].level, LogLevel::Info);
}

}  // namespace
}  // namespace dl
