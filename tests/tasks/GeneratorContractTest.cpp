/*
 * Checks the rules shared by the text, color, number and letter generators, and how a float
 * becomes a complexity from 0 to 9. One table of factories builds the generators, which take their
 * draws from the world's single random source. The tests follow a generator from construction,
 * when it holds no task, through repeated Generate calls, and compare addresses as well as values
 * because readers keep the pointers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "engine/Preferences.h"
#include "engine/World.h"
#include "tasks/ColorGenerator.h"
#include "tasks/NumberGenerator.h"
#include "tasks/SymbolGenerator.h"
#include "tasks/TextGenerator.h"

namespace dl {
namespace {

TEST(ComplexityAt, HundredUnitStepsFromZeroToNine) {
    struct Case {
        float z;
        int complexity;
    };
    // Casting NaN, an infinity or 1e30 to int is undefined in C++, so these inputs have to be
    // settled before any cast: NaN and minus infinity give 0, the huge values give 9.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (Case c : {Case{0, 0},
                   {99.99f, 0},
                   {100, 1},
                   {199.9f, 1},
                   {899.9f, 8},
                   {900, 9},
                   {950, 9},
                   {3999, 9},
                   {-0.5f, 0},
                   {-150, 0},
                   {1e30f, 9},
                   {inf, 9},
                   {-inf, 0},
                   {nan, 0}})
        EXPECT_EQ(ComplexityAt(c.z), c.complexity) << c.z;
}

struct Kind {
    const char* name;
    GameType type;
    std::function<std::unique_ptr<IGenerator>(Random&)> make;
};

// Number and letter both report GameType::Symbol, so the name is what tells them apart in a
// failure trace.
const Kind kKinds[] = {
    {"text", GameType::Text, [](Random& r) { return std::make_unique<TextGenerator>(r); }},
    {"color", GameType::Color, [](Random& r) { return std::make_unique<ColorGenerator>(r); }},
    {"number", GameType::Symbol, [](Random& r) { return std::make_unique<NumberGenerator>(r); }},
    {"letter", GameType::Symbol, [](Random& r) { return std::make_unique<SymbolGenerator>(r); }},
};

struct GeneratorContract : ::testing::Test {
    MemoryPreferences prefs;
    World world{prefs};
};

TEST_F(GeneratorContract, NoTaskBeforeTheFirstGenerate) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        auto g = k.make(world.random());
        EXPECT_EQ(g->gameType(), k.type);
        EXPECT_EQ(g->direction(), nullptr);
        EXPECT_FALSE(g->correctText().has_value());
        if (k.type == GameType::Text) {
            EXPECT_EQ(g->text(), nullptr);
        } else {
            ASSERT_NE(g->text(), nullptr);
            for (const auto& e : *g->text()) EXPECT_FALSE(e.has_value());
        }
        // The count runs on over the loop, so zero shows that no constructor so far has drawn. A
        // draw there would shift the seeded and scripted sequences that follow.
        EXPECT_EQ(world.random().draws(), 0u);
    }
}

TEST_F(GeneratorContract, TasksHandOutTheGeneratorsOwnArraysAndRefillTheSameOptions) {
    world.random().Seed(5);
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        auto g = k.make(world.random());
        // Taken before the first Generate. It is null for the text kind, and the check inside the
        // loop then requires it to stay null.
        const LaneTexts* options = g->text();
        std::set<const LanePattern*> seen;
        for (int i = 0; i < 2000; ++i) {
            g->Generate(i % 10);
            const LanePattern* d = g->direction();
            ASSERT_NE(d, nullptr);
            seen.insert(d);
            int right = (*d)[0] + (*d)[1] + (*d)[2];
            ASSERT_TRUE(right == 1 || right == 2);
            ASSERT_TRUE(g->correctText().has_value());
            ASSERT_EQ(g->text(), options);
            if (options) {
                for (const auto& e : *options) ASSERT_TRUE(e.has_value());
            }
        }
        // Patterns are the generator's own rows: equal patterns come back as the same object.
        if (auto* t = dynamic_cast<TextGenerator*>(g.get())) {
            for (const LanePattern* d : seen) {
                bool own = false;
                for (const auto& entry : t->scheme) own |= d == &entry.second;
                EXPECT_TRUE(own);
            }
            EXPECT_EQ(seen.size(), 30u);
        } else {
            // The other kinds point into the six rows of variants. The rarer rows come about once
            // in thirty, roughly 67 times in 2000 tasks, so all six should turn up.
            auto* p = dynamic_cast<PatternGenerator*>(g.get());
            ASSERT_NE(p, nullptr);
            for (const LanePattern* d : seen)
                EXPECT_TRUE(d >= &p->variants.front() && d <= &p->variants.back());
            EXPECT_EQ(seen.size(), 6u);
        }
    }
}

TEST_F(GeneratorContract, ComplexityOutsideTheRangeIsTakenAsTheNearerEnd) {
    // The phrase weights are indexed by complexity; a stray value must not read past them.
    TextGenerator text(world.random());
    world.random().Script({215, 2});  // 215 is the last draw of a total of 216 (complexity 0 or 9)
    // Draw 215 falls in group 9 and draw 2 picks its third phrase, row 9 * 3 + 2 = 29.
    text.Generate(12);
    EXPECT_EQ(*text.correctText(), "not only right, but also center");
    world.random().Script({0, 0});
    text.Generate(-4);
    EXPECT_EQ(*text.correctText(), "only left");

    SymbolGenerator letters(world.random());
    letters.Generate(-1);
    EXPECT_EQ(letters.correctText()->size(), 1u);
    letters.Generate(40);
    EXPECT_EQ(letters.correctText()->size(), 5u);
}

TEST_F(GeneratorContract, AWriteOfTheOptionsKeepsTheArrayReadersHold) {
    NumberGenerator g(world.random());
    const LaneTexts* held = g.text();
    g.SetText({std::string("11"), std::string("12"), std::string("13")});
    EXPECT_EQ(g.text(), held);
    EXPECT_EQ((*held)[2], "13");

    // Without a write text() is null here; SetText makes the array appear, and lanes may be left
    // empty.
    TextGenerator t(world.random());
    t.SetText({std::string("a"), std::nullopt, std::nullopt});
    ASSERT_NE(t.text(), nullptr);
    EXPECT_EQ((*t.text())[0], "a");
}

}  // namespace
}  // namespace dl
