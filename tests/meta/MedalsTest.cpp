// The medal rules of a lost run's result: each bar at its edges, the first run's bronze, and values
// a hand-edited preferences file may hold.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "meta/Medals.h"

namespace dl {

void PrintTo(Medal m, std::ostream* os) {
    static const char* const kNames[] = {"none", "bronze", "silver", "gold"};
    *os << kNames[static_cast<int>(m)];
}

namespace {

// Each bar on its own: more of every better medal is held than any root here reaches.
TEST(Medals, EachBarTakesABestAboveItsMarkOrAGainOfItsSizeAndARootAboveTheCountHeld) {
    struct Bar {
        Medal medal;
        int best, gain;  // a best above `best`, or a score `gain` above the best
    };
    const Bar kBars[] = {{Medal::Gold, 40, 16}, {Medal::Silver, 20, 11}, {Medal::Bronze, 10, 6}};
    for (const Bar& b : kBars) {
        SCOPED_TRACE(::testing::PrintToString(b.medal));
        auto award = [&b](int score, int best, int held) {
            MedalsHeld h;
            h.gold = b.medal == Medal::Gold ? held : 1000;
            h.silver = b.medal == Medal::Silver ? held : b.medal == Medal::Gold ? 0 : 1000;
            h.bronze = b.medal == Medal::Bronze ? held : 0;
            return AwardFor(score, best, h, false);
        };
        EXPECT_EQ(award(1, b.best + 1, 0), b.medal) << "a best above the mark";
        EXPECT_NE(award(1, b.best, 0), b.medal) << "a best at the mark";
        EXPECT_EQ(award(b.gain, 0, 0), b.medal) << "the gain";
        EXPECT_NE(award(b.gain - 1, 0, 0), b.medal) << "one short of the gain";
        EXPECT_EQ(award(25, b.best + 1, 4), b.medal) << "a root of 5 over 4 held";
        EXPECT_NE(award(25, b.best + 1, 5), b.medal) << "a root of 5 with 5 held";
    }
}

TEST(Medals, TheBestBarThatIsClearedWinsAndAFirstRunWinsABronzeAtLeast) {
    EXPECT_EQ(AwardFor(16, 41, {}, false), Medal::Gold);  // every bar cleared
    EXPECT_EQ(AwardFor(16, 41, {0, 0, 4}, false), Medal::Silver);
    EXPECT_EQ(AwardFor(16, 41, {0, 4, 4}, false), Medal::Bronze);
    EXPECT_EQ(AwardFor(16, 41, {4, 4, 4}, false), Medal::None);
    EXPECT_EQ(AwardFor(16, 41, {4, 4, 4}, true), Medal::Bronze);
    EXPECT_EQ(AwardFor(0, 0, {}, true), Medal::Bronze);
    EXPECT_EQ(AwardFor(16, 0, {}, true), Medal::Gold);
}

TEST(Medals, HandEditedPreferences) {
    // The gain in 64 bits: in 32 it would wrap round to -1.
    EXPECT_EQ(AwardFor(INT_MAX, INT_MIN, {}, false), Medal::Gold);
    // A negative score has no root to beat a count with, even a negative one.
    EXPECT_EQ(AwardFor(-16, 41, {-1, -1, -1}, false), Medal::None);
    EXPECT_EQ(AwardFor(0, 41, {-1, -1, -1}, false), Medal::Gold);
    EXPECT_EQ(AwardFor(0, 41, {}, false), Medal::None);
}

TEST(Medals, WhatEachAddsToItsCount) {
    EXPECT_EQ(MedalWorth(Medal::None), 0);
    EXPECT_EQ(MedalWorth(Medal::Bronze), 1);
    EXPECT_EQ(MedalWorth(Medal::Silver), 2);
    EXPECT_EQ(MedalWorth(Medal::Gold), 3);
}

}  // namespace
}  // namespace dl
