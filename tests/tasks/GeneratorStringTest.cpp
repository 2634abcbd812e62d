/*
 * Checks the strings that number and letter tasks offer: the answer in each right lane, and in
 * each wrong lane a copy with one character changed. Scripted draws fix the order in which a task
 * uses its random numbers, so an added, dropped or moved draw breaks those tests. A seeded run
 * then checks lengths, alphabets and the changed position over many tasks at each complexity.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/Preferences.h"
#include "engine/World.h"
#include "tasks/NumberGenerator.h"
#include "tasks/SymbolGenerator.h"

namespace dl {
namespace {

using Options = std::array<std::string, 3>;

struct StringTaskTest : ::testing::Test {
    MemoryPreferences prefs;
    World world{prefs};

    static Options OptionsOf(const IGenerator& g) {
        const LaneTexts& t = *g.text();
        // An empty lane reads as "?", which is in neither alphabet, so the comparison fails
        // instead of reading an empty optional.
        return {t[0].value_or("?"), t[1].value_or("?"), t[2].value_or("?")};
    }
    void Script(std::initializer_list<double> draws) { world.random().Script(draws); }
    void ExpectAllDrawsUsed() { EXPECT_EQ(world.random().scriptedLeft(), 0u); }
};

TEST_F(StringTaskTest, NumberDrawsInOrderAndRedrawsADigitEqualToTheAnswer) {
    NumberGenerator g(world.random());
    // roll 1 -> one right lane; row 1 = centre; digits 4 and 8; left: position 1, digit 8 again
    // (redrawn) then 2; right: position 1, digit 1.
    Script({1, 1, 3, 7, 1, 7, 1, 1, 0});
    // A digit is its draw plus one, as 0 is not used: draws 3 and 7 give "48". On the left 7 gives
    // 8 again, and the redraw 1 gives 2, hence "42".
    g.Generate(0);
    ExpectAllDrawsUsed();
    EXPECT_EQ(g.direction(), &g.variants[1]);
    EXPECT_EQ(*g.correctText(), "48");
    EXPECT_EQ(OptionsOf(g), (Options{"42", "48", "41"}));

    // roll 0 -> two right lanes, row 4 = left and centre; five digits; right: position 4.
    Script({0, 4, 0, 1, 2, 3, 4, 4, 4, 8});
    // For the right lane, position 4 is followed by draw 4, which is digit 5 and equal to the
    // answer's, so it is redrawn: 8 gives 9 and "12349".
    g.Generate(9);
    ExpectAllDrawsUsed();
    EXPECT_EQ(g.direction(), &g.variants[4]);
    EXPECT_EQ(OptionsOf(g), (Options{"12345", "12345", "12349"}));
}

TEST_F(StringTaskTest, LetterChangesTheSingleLetterOrOneAfterTheFirst) {
    SymbolGenerator g(world.random());
    // Single letter c, right lane on the right. Each wrong lane still draws a position.
    Script({5, 2, 2, 0, 2, 25, 0, 0});
    // Letters count from a = 0. The left lane first draws 2, which is c again, then 25, which is
    // z; the centre lane draws 0, which is a.
    g.Generate(1);
    ExpectAllDrawsUsed();
    EXPECT_EQ(*g.correctText(), "c");
    EXPECT_EQ(OptionsOf(g), (Options{"z", "a", "c"}));

    // Roll 0 gives two right lanes and row 5 makes them centre and right. Draws 7, 4, 11, 11, 14
    // spell hello. The left lane takes position 1, draws 4, the same e, and redraws 0 for a.
    Script({0, 5, 7, 4, 11, 11, 14, 1, 4, 0});
    g.Generate(8);
    ExpectAllDrawsUsed();
    EXPECT_EQ(*g.correctText(), "hello");
    EXPECT_EQ(OptionsOf(g), (Options{"hallo", "hello", "hello"}));
}

TEST_F(StringTaskTest, EveryWrongOptionDiffersInExactlyOneAllowedPosition) {
    struct Case {
        const char* name;
        std::unique_ptr<IGenerator> gen;
        std::string alphabet;
        std::array<size_t, 10> length;
    };
    Case cases[] = {
        {"number",
         std::make_unique<NumberGenerator>(world.random()),
         "123456789",
         {2, 2, 3, 3, 4, 4, 5, 5, 5, 5}},
        {"letter",
         std::make_unique<SymbolGenerator>(world.random()),
         "abcdefghijklmnopqrstuvwxyz",
         {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}},
    };
    world.random().Seed(2024);
    for (Case& c : cases) {
        for (int complexity = 0; complexity < 10; ++complexity) {
            SCOPED_TRACE(std::string(c.name) + " at complexity " + std::to_string(complexity));
            for (int n = 0; n < 500; ++n) {
                c.gen->Generate(complexity);
                const std::string& answer = *c.gen->correctText();
                ASSERT_EQ(answer.size(), c.length[static_cast<size_t>(complexity)]);
                ASSERT_EQ(answer.find_first_not_of(c.alphabet), std::string::npos) << answer;
                const LanePattern& d = *c.gen->direction();
                for (size_t lane = 0; lane < 3; ++lane) {
                    const std::string& option = *(*c.gen->text())[lane];
                    if (d[lane] == 1) {
                        ASSERT_EQ(option, answer);
                        continue;
                    }
                    ASSERT_EQ(option.size(), answer.size());
                    ASSERT_EQ(option.find_first_not_of(c.alphabet), std::string::npos) << option;
                    int changed = 0;
                    for (size_t i = 0; i < answer.size(); ++i) {
                        if (option[i] == answer[i]) continue;
                        ++changed;
                        // Longer answers keep their first character. A one-letter answer has no
                        // other position, so there the change at 0 is allowed.
                        if (answer.size() > 1) {
                            ASSERT_NE(i, 0u) << answer << " -> " << option;
                        }
                    }
                    // Exactly one change also means that a wrong option can't equal the answer.
                    ASSERT_EQ(changed, 1) << answer << " -> " << option;
                }
            }
        }
    }
}

}  // namespace
}  // namespace dl
