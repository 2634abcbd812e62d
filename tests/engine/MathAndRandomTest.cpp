#include <gtest/gtest.h>

#include <set>

#include "engine/Math.h"
#include "engine/Random.h"

namespace dl {
namespace {

TEST(Math, RoundingTakesHalvesToTheEvenNeighbour) {
    struct Case {
        float in;
        int out;
    };
    for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {0.49f, 0}, {0.51f, 1}, {101.0f, 101}})
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Math, LerpClampsT) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
}

TEST(Math, LerpAngleGoesTheShorterWayAcrossZero) {
    struct Case {
        float a, b, t, out;
    };
    for (Case c : {Case{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 270, 1, -90}, {0, 180, 1, 180},
                   {359, 1, 1, 361}, {20, 30, 2, 30}})
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.out, 1e-4) << c.a << " -> " << c.b;
}

TEST(Math, HsvToRgbCoversTheCircle) {
    EXPECT_EQ(HSVToRGB(0, 1, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(HSVToRGB(1.0f / 3, 1, 1).to32(), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(HSVToRGB(2.0f / 3, 1, 1).to32(), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(HSVToRGB(1, 1, 1), HSVToRGB(0, 1, 1));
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
    EXPECT_NEAR(Quaternion::Euler(0, 0, -5).eulerAngles().z, 355, 1e-3);
    Quaternion look = Quaternion::LookRotation({1, 0, 0});
    EXPECT_NEAR(look.eulerAngles().y, 90, 1e-3);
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

TEST(Random, ScriptedDrawsAnswerInOrderAndRejectValuesOutsideTheRange) {
    Random r;
    r.Script({2, 0.25, 9});
    EXPECT_EQ(r.Range(0, 3), 2);
    EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.25f);
    EXPECT_THROW(r.Range(0, 3), std::logic_error);
    EXPECT_EQ(r.scriptedLeft(), 0u);
}

}  // namespace
}  // namespace dl
