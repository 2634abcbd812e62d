/*
 * Runs the bench scene and checks that each press makes one task, paints a glyph in each of the
 * three lanes and logs the pattern as one line. Input goes through the scene harness, while the
 * results are read from the bench's texts and the world's log. One test scripts the draws to pin
 * exact colours, and the other compares forty seeded presses with the task the bench holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/scenes/BenchScene.h"
#include "engine/Render.h"
#include "engine/World.h"
#include "tasks/Hue.h"
#include "tasks/Opit.h"
#include "tests/support/SceneHarness.h"

namespace dl {
namespace {

struct OpitTest : ::testing::Test {
    testing::SceneHarness scene;
    World& world = scene.world;
    Opit* bench = nullptr;

    // The texts of what was logged.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const LogLine& l : world.log().lines()) out.push_back(l.text);
        return out;
    }

    void SetUp() override {
        scene.LoadScene(content::BuildBenchScene, 2, "Bench");
        bench = world.FindObjectOfType<Opit>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use bench
        // and its texts without checking for null.
        ASSERT_NE(bench, nullptr);
        ASSERT_NE(world.mainCamera(), nullptr);
        for (TextMesh* t : bench->texts) ASSERT_NE(t, nullptr);
    }
    // The release matters: a pointer that stays down does not count as a new press, so the next
    // call would do nothing.
    void Press() {
        scene.Press(500, 900);
        scene.Release(500, 900);
    }
    std::array<std::string, 3> Glyphs() const {
        return {bench->texts[0]->text, bench->texts[1]->text, bench->texts[2]->text};
    }
};

// Full saturation and value: the brightest channel is at 255 and the dimmest at 0.
void ExpectFullSaturationAndValue(Color32 c) {
    // With saturation and value at 1 only the hue varies, and each hue then has one channel full
    // and one empty.
    EXPECT_EQ(std::max({c.r, c.g, c.b}), 255);
    EXPECT_EQ(std::min({c.r, c.g, c.b}), 0);
    EXPECT_EQ(c.a, 255);
}

TEST_F(OpitTest, APressShowsTheTaskAndLogsItsPattern) {
    scene.Step();
    EXPECT_TRUE(world.log().lines().empty());
    EXPECT_EQ(Glyphs(), (std::array<std::string, 3>{"", "", ""}));

    // Left lane right, hue 0.5; complexity 3 shifts the wrong lanes by 0.15.
    scene.Script({1, 0, 0.5, 0, 1, 2, 3});
    scene.Press(500, 900);
    // One task uses exactly these seven draws. The last three, 1, 2 and 3, give the glyphs #, $
    // and &.
    EXPECT_EQ(world.random().scriptedLeft(), 0u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1 0 0"}));
    EXPECT_EQ(Glyphs(), (std::array<std::string, 3>{"#", "$", "&"}));
    EXPECT_EQ(bench->texts[0]->faceColor, (Color32{0, 255, 255, 255}));
    // The wrong lanes move to opposite sides of the task's hue: 0.5 + 0.15 = 0.65 and 0.5 - 0.15 =
    // 0.35.
    EXPECT_EQ(bench->texts[1]->faceColor, HSVToRGB(0.65f, 1, 1).to32());
    EXPECT_EQ(bench->texts[2]->faceColor, HSVToRGB(0.35f, 1, 1).to32());

    // Holding the pointer is not a new press.
    scene.Step();
    scene.Release(500, 900);
    EXPECT_EQ(world.log().lines().size(), 1u);
    EXPECT_EQ(Glyphs(), (std::array<std::string, 3>{"#", "$", "&"}));
}

TEST_F(OpitTest, EveryPressShowsThreeGlyphsAndTheRightLanesShareTheTasksHue) {
    world.random().Seed(99);
    for (int press = 0; press < 40; ++press) {
        Press();
        ASSERT_EQ(world.log().lines().size(), static_cast<size_t>(press + 1));
        const std::string& line = world.log().lines().back().text;
        // Three digits with two spaces between them, so the digit of lane i is at 2 * i.
        ASSERT_EQ(line.size(), 5u) << line;
        const LanePattern& d = *bench->t->direction();
        EXPECT_EQ(line, std::to_string(d[0]) + " " + std::to_string(d[1]) + " " + std::to_string(d[2]));
        Color32 taskColour = OptionColor(*bench->t->correctText(), 1, 1);
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(bench->texts[i]->text.size(), 1u);
            EXPECT_NE(std::string("@#$&").find(bench->texts[i]->text), std::string::npos);
            ExpectFullSaturationAndValue(bench->texts[i]->faceColor);
            // Works in both directions: a right lane must have the task's colour and a wrong lane
            // must not.
            EXPECT_EQ(line[2 * i] == '1', bench->texts[i]->faceColor == taskColour) << line << " lane " << i;
        }
    }
}

}  // namespace
}  // namespace dl
