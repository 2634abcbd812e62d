/*
 * Pins down the numeric rules the engine's maths and random draws must keep, so a change to either
 * shows up as a failed case. The maths tests compare rounding, interpolation, colour and rotation
 * results with worked values, and two of them demand identical bits from a short computation and a
 * longer one. The random tests cover the bounds of a draw, repeatability from a seed and scripted
 * answers. The last one goes through a whole world: its scene draws while loading, the seed is
 * read back from the log, and a second world given that seed must draw the same numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace dl {
namespace {

TEST(Math, RoundingTakesHalvesToTheEvenNeighbour) {
    struct Case {
        float in;
        int out;
    };
    for (Case c : {Case{0.5f, 0},
                   {1.5f, 2},
                   {2.5f, 2},
                   {-0.5f, 0},
                   {-1.5f, -2},
                   {0.49f, 0},
                   {0.51f, 1},
                   {101.0f, 101}})
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

// Unclamped, a t of -1 would give -10 and a t of 2 would give 20; both must stop at the ends.
TEST(Math, LerpClampsT) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
}

// The result is the start plus a share of the wrapped difference and is not itself wrapped. From
// 350 to 10 the difference of -340 becomes +20, so halfway reads 360 and not 0; from 0 to 270 it
// becomes -90. An exact half turn stays positive, and t is clamped, so a t of 2 from 20 to 30
// stops at 30.
TEST(Math, LerpAngleGoesTheShorterWayAcrossZero) {
    struct Case {
        float a, b, t, out;
    };
    for (Case c : {Case{350, 10, 0.5f, 360},
                   {10, 350, 0.5f, 0},
                   {0, 270, 1, -90},
                   {0, 180, 1, 180},
                   {359, 1, 1, 361},
                   {20, 30, 2, 30}})
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.out, 1e-4) << c.a << " -> " << c.b;
}

TEST(Math, HsvToRgbCoversTheCircle) {
    EXPECT_EQ(HSVToRGB(0, 1, 1), (Color{1, 0, 0, 1}));
    // A third has no exact float, so these two hues are compared after conversion to bytes, not as
    // floats.
    EXPECT_EQ(HSVToRGB(1.0f / 3, 1, 1).to32(), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(HSVToRGB(2.0f / 3, 1, 1).to32(), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(HSVToRGB(1, 1, 1), HSVToRGB(0, 1, 1));
    // The weakest channel is value times one minus saturation: 0.75 * (1 - 0.9) = 0.075. Hue 0.5
    // is cyan, so green and blue both hold the full value.
    Color c = HSVToRGB(0.5f, 0.9f, 0.75f);
    EXPECT_NEAR(c.r, 0.075f, 1e-5);
    EXPECT_NEAR(c.g, 0.75f, 1e-5);
    EXPECT_NEAR(c.b, 0.75f, 1e-5);
}

TEST(Math, EulerAnglesUseYawThenPitchThenRollInDegrees) {
    Quaternion q = Quaternion::Euler(10, 180, 30);
    Vector3 e = q.eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 180, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
    // Yaw 180 faces back down the corridor.
    Vector3 f = Quaternion::Euler(0, 180, 0) * Vector3{0, 0, 1};
    EXPECT_NEAR(f.z, -1, 1e-5);
    // Angles read back from a rotation lie in the positive turn, so -5 returns as 355; code
    // comparing tilts has to allow for that.
    EXPECT_NEAR(Quaternion::Euler(0, 0, -5).eulerAngles().z, 355, 1e-3);
    Quaternion look = Quaternion::LookRotation({1, 0, 0});
    EXPECT_NEAR(look.eulerAngles().y, 90, 1e-3);
}

// Turns about a unit axis skip the normalising; they must be the very floats of the general path,
// which normalises an axis of length 2 to exactly the same unit axis. Zeros keep their signs.
TEST(Math, TurnsAboutAUnitAxisAreTheFloatsOfTheGeneralPath) {
    // Compares bytes because == takes 0.0f and -0.0f as equal and would miss a lost sign.
    auto same = [](Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const float angles[] = {0.0f, -0.0f, 1e-30f, 17.5f, -90, 180, 359.99f, -725.25f};
    for (float a : angles) {
        EXPECT_TRUE(same(Quaternion::AngleAxis(a, {1, 0, 0}), Quaternion::AngleAxis(a, {2, 0, 0}))) << a;
        EXPECT_TRUE(same(Quaternion::AngleAxis(a, {0, 1, 0}), Quaternion::AngleAxis(a, {0, 2, 0}))) << a;
        EXPECT_TRUE(same(Quaternion::AngleAxis(a, {0, 0, 1}), Quaternion::AngleAxis(a, {0, 0, 2}))) << a;
        for (float b : angles) {
            // Spells out the order of Euler(a, b, -b): yaw b, times pitch a, times roll -b. The
            // axes of length 2 keep each factor on the normalising path.
            const Quaternion general = Quaternion::AngleAxis(b, {0, 2, 0}) *
                                       Quaternion::AngleAxis(a, {2, 0, 0}) *
                                       Quaternion::AngleAxis(-b, {0, 0, 2});
            EXPECT_TRUE(same(Quaternion::Euler(a, b, -b), general)) << a << " " << b;
        }
    }
    EXPECT_TRUE(std::signbit(Quaternion::AngleAxis(-0.0f, {0, 1, 0}).y));
    // The sine of -15 degrees is negative, and times the axis's zero x it gives -0, which a
    // shortcut writing plain zeros would lose.
    EXPECT_TRUE(std::signbit(Quaternion::AngleAxis(-30, {0, 1, 0}).x));
}

// The runner's roll is read every frame; the short way must give the very float of the long one,
// at the pitch's lock too, where the roll is dropped, and for unnormalised or empty turns.
TEST(Math, RollAloneIsTheFloatOfTheFullEulerAngles) {
    // The pitches of 90 and -90 reach the lock from both sides. The literal starting with 0.3f has
    // squares summing to 0.95, so it is off unit length.
    const Quaternion cases[] = {
        Quaternion::identity(),
        Quaternion::Euler(0, 0, -5),
        Quaternion::Euler(10, 180, 30),
        Quaternion::Euler(90, 20, 40),
        Quaternion::Euler(-90, 0, 15),
        Quaternion::Euler(0, 0, 179.99f),
        Quaternion::AngleAxis(-0.0f, {0, 0, 1}),
        {0.3f, -0.2f, 0.9f, 0.1f},
        {0, 0, 0, 0},
        {0, 0, -1e-20f, -1},
    };
    for (const Quaternion& q : cases) {
        const float full = q.eulerAngles().z, alone = q.eulerZ();
        EXPECT_EQ(std::memcmp(&full, &alone, sizeof full), 0) << full << " " << alone;
    }
}

TEST(Random, IntegerDrawsExcludeTheUpperBoundAndFloatDrawsIncludeBoth) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = r.Range(0.01f, 0.05f);
        ASSERT_GE(f, 0.01f);
        ASSERT_LE(f, 0.05f);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty integer range returns its lower bound instead of failing.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(1, 100) >= 1, true);
}

TEST(Random, SameSeedSameSequence) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

// Integer and float draws take from one queue. The 9 lies outside 0 to 3 and throws, yet it is
// used up, so nothing is left afterwards.
TEST(Random, ScriptedDrawsAnswerInOrderAndRejectValuesOutsideTheRange) {
    Random r;
    r.Script({2, 0.25, 9});
    EXPECT_EQ(r.Range(0, 3), 2);
    EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.25f);
    EXPECT_THROW(r.Range(0, 3), std::logic_error);
    EXPECT_EQ(r.scriptedLeft(), 0u);
}

// A world whose scene makes a few draws as it is built.
struct DrawingWorld {
    MemoryPreferences prefs;
    World world{prefs};
    std::vector<int> drawn;
    DrawingWorld() {
        // The callback holds this, so a DrawingWorld must stay where it was built. Clearing first
        // keeps a reload from adding to the earlier draws, and the wide range makes sixteen chance
        // matches between two seeds practically impossible.
        world.RegisterScene(0, "Draws", [this](World& w) {
            drawn.clear();
            for (int i = 0; i < 16; ++i) drawn.push_back(w.random().Range(0, 1 << 30));
        });
        world.log().Capture(true);
    }
    // Returns a copy, so a caller's list survives the next load, which clears the member.
    std::vector<int> Load() {
        world.LoadScene(0);
        return drawn;
    }
};

TEST(Random, AWorldSeedsItselfFromTheSystemAndTheLoggedSeedReplaysItsDraws) {
    DrawingWorld first, second;
    EXPECT_NE(first.world.random().seed(), second.world.random().seed());
    EXPECT_LT(first.world.random().seed(), 1ull << 63);  // what --seed accepts
    const std::vector<int> drawn = first.Load();
    EXPECT_NE(second.Load(), drawn);

    ASSERT_EQ(first.world.log().lines().size(), 1u);
    // The match results point into this string, so it needs a name and must live until the seed is
    // taken from m[1] below.
    const std::string line = first.world.log().lines()[0].text;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, std::regex(R"(random seed (\d+) \(replay with --seed (\d+)\))")))
        << line;
    EXPECT_EQ(m[1], m[2]);
    first.Load();
    EXPECT_EQ(first.world.log().lines().size(), 1u);  // once, with the first scene

    // A seed given before the first scene replays the run; whoever gave it knows it already.
    DrawingWorld replay;
    replay.world.random().Seed(std::stoull(m[1]));
    EXPECT_EQ(replay.Load(), drawn);
    EXPECT_TRUE(replay.world.log().lines().empty());
}

}  // namespace
}  // namespace dl
