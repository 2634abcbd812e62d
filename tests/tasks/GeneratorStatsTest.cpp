/*
 * Measures how often each pattern row and each phrase comes up over 60000 tasks and compares the
 * shares with the intended odds. A result is identified by the address that direction() returns,
 * as a row of the generator's own table. The fixture seeds the random source before each test, so
 * the counts repeat from run to run and do not depend on test order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/Preferences.h"
#include "engine/World.h"
#include "tasks/ColorGenerator.h"
#include "tasks/NumberGenerator.h"
#include "tasks/SymbolGenerator.h"
#include "tasks/TextGenerator.h"

namespace dl {
namespace {

// Observed share of n draws within 5 standard deviations of p: a fixed seed and this margin hold
// for a correct generator, while a wrong weight of a few percent falls outside.
void ExpectShare(int count, int n, double p, const std::string& what) {
    // Standard deviation of an observed share. For p = 0.3 and n = 60000 it is about 0.0019, so
    // the allowed error is about 0.0094.
    double sigma = std::sqrt(p * (1 - p) / n);
    EXPECT_NEAR(static_cast<double>(count) / n, p, 5 * sigma) << what;
}

struct GeneratorStats : ::testing::Test {
    MemoryPreferences prefs;
    World world{prefs};
    void SetUp() override { world.random().Seed(20240611); }
};

TEST_F(GeneratorStats, OneRightLaneRowsComeThreeTimesInTenAndTwoRightLaneRowsOnceInThirty) {
    std::unique_ptr<PatternGenerator> gens[] = {std::make_unique<ColorGenerator>(world.random()),
                                                std::make_unique<NumberGenerator>(world.random()),
                                                std::make_unique<SymbolGenerator>(world.random())};
    const int n = 60000;
    for (auto& g : gens) {
        std::array<int, 6> rows{};
        for (int i = 0; i < n; ++i) {
            g->Generate(i % 10);
            // The distance from the start of variants is the row number. This holds only while
            // direction() points into that array.
            ++rows[static_cast<size_t>(g->direction() - g->variants.data())];
        }
        // The shares add up to one: 3 * 0.3 + 3 / 30 = 1.
        for (size_t k = 0; k < rows.size(); ++k)
            ExpectShare(rows[k], n, k < 3 ? 0.3 : 1.0 / 30, g->chars + " row " + std::to_string(k));
    }
}

TEST_F(GeneratorStats, PhraseGroupsFollowTheirWeightsAndPhrasesShareTheirGroupEvenly) {
    TextGenerator gen(world.random());
    struct Table {
        int complexity;
        std::array<int, 10> weights;
    };
    const int n = 60000;
    for (const Table& t :
         {Table{0, {50, 40, 32, 25, 20, 16, 12, 9, 7, 5}}, Table{4, {20, 25, 32, 40, 50, 40, 32, 25, 20, 16}},
          Table{7, {9, 12, 16, 20, 25, 32, 40, 50, 40, 32}}}) {
        int total = 0;
        for (int w : t.weights) total += w;
        std::array<int, 30> phrases{};
        for (int i = 0; i < n; ++i) {
            gen.Generate(t.complexity);
            for (size_t p = 0; p < gen.scheme.size(); ++p)
                if (gen.direction() == &gen.scheme[p].second) ++phrases[p];
        }
        std::string at = "complexity " + std::to_string(t.complexity);
        for (size_t g = 0; g < 10; ++g) {
            int groupCount = phrases[3 * g] + phrases[3 * g + 1] + phrases[3 * g + 2];
            // Group 0 takes one draw more than its weight, the last group one less.
            int draws = t.weights[g] + (g == 0) - (g == 9);
            // At complexity 0 the total is 216, so group 0 gets 51 / 216, about 0.236, and group 9
            // gets 4 / 216, about 0.019. The extra draw and the missing one cancel out, so the
            // total stands.
            double p = static_cast<double>(draws) / total;
            ExpectShare(groupCount, n, p, at + " group " + std::to_string(g));
            for (size_t j = 0; j < 3; ++j)
                ExpectShare(phrases[3 * g + j], n, p / 3, at + " phrase " + std::to_string(3 * g + j));
        }
    }
}

}  // namespace
}  // namespace dl
