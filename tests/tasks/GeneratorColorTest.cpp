/*
 * Checks how a colour task turns one drawn hue into three lane options. Right lanes repeat the
 * hue; wrong ones are moved from it by a spread that shrinks with complexity, and wrap round at 1.
 * Generate scripts all seven draws, so each expected hue can be worked out by hand, while the last
 * test uses seeded draws to measure the glyphs.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Preferences.h"
#include "engine/World.h"
#include "tasks/ColorGenerator.h"
#include "tasks/Hue.h"

namespace dl {
namespace {

struct ColorTaskTest : ::testing::Test {
    MemoryPreferences prefs;
    World world{prefs};
    ColorGenerator gen{world.random()};

    // Draw order: roll, row, hue, glyph of the answer, one glyph per lane.
    void Generate(int complexity, int roll, int row, double hue, std::array<int, 4> glyphs) {
        world.random().Script({static_cast<double>(roll), static_cast<double>(row), hue,
                               static_cast<double>(glyphs[0]), static_cast<double>(glyphs[1]),
                               static_cast<double>(glyphs[2]), static_cast<double>(glyphs[3])});
        gen.Generate(complexity);
        EXPECT_EQ(world.random().scriptedLeft(), 0u);
        // Compares addresses: the task must hand out the generator's own row, not a copy.
        EXPECT_EQ(gen.direction(), &gen.variants[static_cast<size_t>(row)]);
    }
    const std::string& Option(size_t lane) const { return *(*gen.text())[lane]; }
    // An option is one glyph followed by the hue. Text that does not parse gives -1, which equals
    // no hue expected here.
    float HueOf(size_t lane) const { return ParseHue(Option(lane).substr(1)).value_or(-1); }
};

TEST_F(ColorTaskTest, WrongHuesWrapAndGoHighThenLowInLaneOrder) {
    // The spread at complexity 0 is 0.3: lane 0 gets 0.9 + 0.3 = 1.2, wrapped to 0.2, and lane 2
    // gets 0.9 - 0.3 = 0.6. Glyph draws 0 to 3 stand for @, #, $ and &.
    Generate(0, 1, 1, 0.9, {0, 1, 2, 3});
    EXPECT_EQ(*gen.correctText(), "@" + FormatHue(0.9f));
    EXPECT_EQ(Option(0)[0], '#');
    EXPECT_EQ(Option(1)[0], '$');
    EXPECT_EQ(Option(2)[0], '&');
    EXPECT_NEAR(HueOf(0), 0.2f, 1e-6);
    EXPECT_EQ(HueOf(1), 0.9f);
    EXPECT_NEAR(HueOf(2), 0.6f, 1e-6);

    // The spread is now 0.05, and the low side wraps too: 0.02 - 0.05 = -0.03 becomes 0.97.
    Generate(7, 1, 0, 0.02, {2, 3, 3, 3});
    EXPECT_EQ(HueOf(0), 0.02f);
    EXPECT_NEAR(HueOf(1), 0.07f, 1e-6);
    EXPECT_NEAR(HueOf(2), 0.97f, 1e-6);
}

TEST_F(ColorTaskTest, WithTwoRightLanesTheWrongOneGetsTheHighHue) {
    Generate(2, 0, 3, 0.5, {3, 0, 0, 1});
    EXPECT_EQ(HueOf(0), 0.5f);
    EXPECT_NEAR(HueOf(1), 0.7f, 1e-6);
    EXPECT_EQ(HueOf(2), 0.5f);
    // The right lanes carry the task's hue under glyphs of their own.
    EXPECT_EQ(gen.correctText()->front(), '&');
    EXPECT_EQ(Option(0), "@" + FormatHue(0.5f));
    EXPECT_EQ(Option(2), "#" + FormatHue(0.5f));

    // Lane 0 is the wrong one in this row: 0.95 + 0.3 = 1.25 wraps to 0.25.
    Generate(0, 0, 5, 0.95, {0, 0, 0, 0});
    EXPECT_NEAR(HueOf(0), 0.25f, 1e-6);
}

TEST_F(ColorTaskTest, SpreadNarrowsWithComplexity) {
    // Falls by 0.05 a step down to 0.05 at complexity 5 and stays there, so a wrong hue never
    // meets the right one.
    const float spread[] = {0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f};
    for (int c = 0; c < 10; ++c) {
        Generate(c, 1, 0, 0.5, {0, 0, 0, 0});
        EXPECT_NEAR(HueOf(1), 0.5f + spread[c], 1e-6) << c;
        EXPECT_NEAR(HueOf(2), 0.5f - spread[c], 1e-6) << c;
    }
}

TEST_F(ColorTaskTest, GlyphsCarryNoInformation) {
    // A fixed seed makes the measured share the same in each run.
    world.random().Seed(77);
    int rightLanes = 0, sameGlyph = 0;
    for (int n = 0; n < 8000; ++n) {
        gen.Generate(n % 10);
        const std::string& answer = *gen.correctText();
        ASSERT_NE(std::string("@#$&").find(answer[0]), std::string::npos);
        for (size_t lane = 0; lane < 3; ++lane) {
            if ((*gen.direction())[lane] != 1) continue;
            ++rightLanes;
            sameGlyph += Option(lane)[0] == answer[0];
            ASSERT_EQ(Option(lane).substr(1), answer.substr(1));
        }
    }
    // A glyph copied from the answer would match every time; drawn on its own, one time in four.
    double share = static_cast<double>(sameGlyph) / rightLanes;
    // Each task has at least one right lane, so there are 8000 samples or more and a fair share of
    // 0.25 stays well inside these bounds.
    EXPECT_GT(share, 0.22);
    EXPECT_LT(share, 0.28);
}

}  // namespace
}  // namespace dl
