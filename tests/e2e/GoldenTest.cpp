// Golden runs: whole autoplayed levels whose final state must hash to the values checked in here,
// in debug, optimised and sanitised builds alike. A change that alters play on purpose changes
// them: run `e2e_tests --gtest_filter='*GoldenRun*'` and copy the hashes its failures print.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace dl {
namespace {

constexpr long long kLevelFrames = 60 * 60 * 15;

uint64_t Fnv1a(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string Hex(uint64_t v) {
    char s[24];
    std::snprintf(s, sizeof s, "0x%016" PRIx64, v);
    return s;
}

struct Golden {
    uint64_t seed;
    uint64_t hash;
};

void PrintTo(const Golden& g, std::ostream* os) {
    *os << "seed " << g.seed;
}

class GoldenRun : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenRun, FinalStateHashesToTheCheckedInValueUpdateItWhenPlayChangesOnPurpose) {
    const Golden g = GetParam();
    MemoryPreferences prefs;
    Game game(prefs);
    game.world().random().Seed(g.seed);
    game.world().log().Capture(true);
    HeadlessDriver driver(game);
    driver.SetAutoplay(true);
    ASSERT_EQ(driver.PlayOut(kLevelFrames), Autopilot::Outcome::Ended);
    EXPECT_FALSE(game.world().log().Contains("exception"));
    EXPECT_EQ(Hex(Fnv1a(driver.Dump())), Hex(g.hash))
        << "seed " << g.seed << ": if play changed on purpose, check in the new hash";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoldenRun,
                         ::testing::Values(Golden{1, 0xe65c93ededbc530dull},
                                           Golden{4242, 0xedbdf61fb8062f63ull},
                                           Golden{9000000000000000000ull, 0x07f38179207726e4ull}),
                         [](const ::testing::TestParamInfo<Golden>& i) {
                             return "Seed" + std::to_string(i.param.seed);
                         });

}  // namespace
}  // namespace dl
