/*
 * Checks the table of thirty phrases and the two draws that choose one from it. The first draw
 * walks the weights of ten groups, which depend on complexity, and the second picks one of the
 * three phrases in the group. Most tests script both draws and find the chosen row by comparing
 * addresses, so a row number divided by three is its group. The patterns in the table are checked
 * against a separate reading of the words.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/World.h"
#include "tasks/TextGenerator.h"

namespace dl {
namespace {

struct TextGeneratorTest : ::testing::Test {
    MemoryPreferences prefs;
    World world{prefs};
    // Must stay below world, because members are built in the order they are declared and this one
    // needs the world's random source.
    TextGenerator gen{world.random()};

    // Position in the table of the phrase chosen by the group draw r and the in-group draw j.
    int PositionFor(int complexity, int r, int j = 0) {
        world.random().Script({static_cast<double>(r), static_cast<double>(j)});
        gen.Generate(complexity);
        EXPECT_EQ(world.random().scriptedLeft(), 0u);
        for (size_t p = 0; p < gen.scheme.size(); ++p)
            if (gen.direction() == &gen.scheme[p].second) {
                EXPECT_EQ(*gen.correctText(), gen.scheme[p].first);
                return static_cast<int>(p);
            }
        // ASSERT macros return without a value and so can't be used in a function that returns
        // int; this records the failure and carries on.
        ADD_FAILURE() << "direction is not a pattern of the table";
        return -1;
    }
    int GroupFor(int complexity, int r) { return PositionFor(complexity, r) / 3; }
};

// The lanes a phrase allows, read from its words.
LanePattern Meaning(const std::string& phrase) {
    // Only the start of the word is compared, so "center," with its comma still counts as a lane.
    auto lane = [](const std::string& w) {
        if (w.rfind("left", 0) == 0) return 0;
        if (w.rfind("center", 0) == 0) return 1;
        if (w.rfind("right", 0) == 0) return 2;
        return -1;
    };
    std::istringstream in(phrase);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    std::vector<int> named;
    for (const auto& w : words)
        if (lane(w) >= 0) named.push_back(lane(w));
    // "not only" adds lanes although it starts with "not". The second word is read only after
    // "not", which must therefore not stand alone.
    bool exclude = words[0] == "all" || (words[0] == "not" && words[1] != "only");
    LanePattern p = exclude ? LanePattern{1, 1, 1} : LanePattern{0, 0, 0};
    // "not right and not left" starts from 1 1 1 and clears lanes 2 and 0, giving 0 1 0. "not only
    // center, but also right" starts from 0 0 0 and sets 1 and 2, giving 0 1 1.
    for (int l : named) p[static_cast<size_t>(l)] = exclude ? 0 : 1;
    return p;
}

TEST_F(TextGeneratorTest, ThirtyPhrasesInTableOrderWithThePatternTheirWordsName) {
    const std::vector<std::string> phrases = {
        "only left",
        "only right",
        "only center",
        "left or right",
        "left or center",
        "center or left",
        "center or right",
        "right or left",
        "right or center",
        "not right",
        "not left",
        "not center",
        "not right and not left",
        "not right and not center",
        "not left and not right",
        "not left and not center",
        "not center and not left",
        "not center and not right",
        "all except left",
        "all except center",
        "all except right",
        "all except right and left",
        "all except center and right",
        "all except left and center",
        "not only center, but also right",
        "not only center, but also left",
        "not only left, but also center",
        "not only left, but also right",
        "not only right, but also left",
        "not only right, but also center",
    };
    ASSERT_EQ(gen.scheme.size(), phrases.size());
    for (size_t p = 0; p < phrases.size(); ++p) {
        EXPECT_EQ(gen.scheme[p].first, phrases[p]) << p;
        EXPECT_EQ(gen.scheme[p].second, Meaning(phrases[p])) << phrases[p];
    }
}

TEST_F(TextGeneratorTest, WeightWalkBoundaries) {
    // A draw equal to the running sum still belongs to the group that reaches it. At complexity 4
    // the first four weights add up to 20 + 25 + 32 + 40 = 117, so 117 is in group 3 and 118 in
    // group 4.
    struct Case {
        int complexity, r, group;
    };
    for (Case c : {Case{0, 0, 0},
                   {0, 50, 0},
                   {0, 51, 1},
                   {0, 211, 8},
                   {0, 212, 9},
                   {0, 215, 9},
                   {9, 0, 0},
                   {9, 5, 0},
                   {9, 6, 1},
                   {9, 166, 8},
                   {9, 167, 9},
                   {9, 215, 9},
                   {4, 117, 3},
                   {4, 118, 4},
                   {4, 167, 4},
                   {4, 168, 5}})
        EXPECT_EQ(GroupFor(c.complexity, c.r), c.group) << "complexity " << c.complexity << ", r " << c.r;
}

TEST_F(TextGeneratorTest, WeightTablesShrinkByAQuarterPerGroupOfDistance) {
    struct Table {
        int complexity;
        std::array<int, 10> weights;
    };
    // The peak of 50 sits at the group whose number is the complexity. Each step away keeps four
    // fifths, cut to a whole number: 32 gives 25.6, so 25.
    for (const Table& t :
         {Table{0, {50, 40, 32, 25, 20, 16, 12, 9, 7, 5}}, Table{4, {20, 25, 32, 40, 50, 40, 32, 25, 20, 16}},
          Table{9, {5, 7, 9, 12, 16, 20, 25, 32, 40, 50}}}) {
        SCOPED_TRACE(t.complexity);
        // Group 0 takes 0..w0, group g the draws above the sum before it up to the sum through it.
        int sum = 0;
        for (int g = 0; g < 10; ++g) {
            int first = g == 0 ? 0 : sum + 1;
            sum += t.weights[static_cast<size_t>(g)];
            // The draws stop one short of the total, so the last group loses one. At complexity 4
            // it covers 285 to 299 of a total of 300.
            int last = g == 9 ? sum - 1 : sum;
            EXPECT_EQ(GroupFor(t.complexity, first), g);
            EXPECT_EQ(GroupFor(t.complexity, last), g);
        }
        // The draw's range ends at the total: a scripted draw of the total itself is refused.
        world.random().Script({static_cast<double>(sum)});
        EXPECT_THROW(gen.Generate(t.complexity), std::logic_error);
        // Nothing scripted for the throwing call may reach the next table.
        world.random().ClearScript();
    }
}

TEST_F(TextGeneratorTest, SecondDrawPicksThePhraseWithinTheGroup) {
    // At complexity 4 group 4 covers draws 118 to 167, so 140 lands there and the second draw
    // picks among rows 12 to 14.
    EXPECT_EQ(PositionFor(4, 140, 0), 12);
    EXPECT_EQ(PositionFor(4, 140, 1), 13);
    EXPECT_EQ(PositionFor(4, 140, 2), 14);
    EXPECT_EQ(*gen.correctText(), "not left and not right");
    EXPECT_EQ(PositionFor(0, 212, 1), 28);
    EXPECT_EQ(gen.text(), nullptr);
}

}  // namespace
}  // namespace dl
