// The assist's marks against the hues a colour task offers, and what the painted hues look like to
// players with each of the three colour-vision deficiencies, simulated on the painted colours.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"
#include "tasks/ColorGenerator.h"
#include "tasks/Hue.h"
#include "tasks/HueMark.h"

namespace dl {
namespace {

using Rgb3 = std::array<double, 3>;
using Matrix = std::array<Rgb3, 3>;

// Full-severity dichromacy in linear RGB (the model of Machado, Oliveira and Fernandes, 2009).
struct Deficiency {
    const char* name;
    Matrix m;
};
constexpr Deficiency kDeficiencies[] = {
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour a label paints for hue h, in linear RGB.
Rgb3 Painted(float h) {
    const Color32 c = HSVToRGB(h, kOptionSaturation, kOptionValue).to32();
    return {ToLinear(c.r / 255.0), ToLinear(c.g / 255.0), ToLinear(c.b / 255.0)};
}

Rgb3 Simulate(const Matrix& m, const Rgb3& c) {
    Rgb3 out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    return out;
}

// CIELAB (D65) of a linear RGB colour.
Rgb3 Lab(const Rgb3& c) {
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const Rgb3& a, const Rgb3& b) {
    const Rgb3 la = Lab(a), lb = Lab(b);
    return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                     (la[2] - lb[2]) * (la[2] - lb[2]));
}

float HueOf(const std::string& option) {
    return ParseHue(std::string_view(option).substr(1)).value();
}

struct HuePair {
    float right, wrong;
    int complexity;
};

// Right against wrong hue, as the generator itself offers them, at every complexity.
std::vector<HuePair> TaskPairs() {
    Random random;
    random.Seed(7);
    ColorGenerator g(random);
    std::vector<HuePair> pairs;
    for (int complexity = 0; complexity <= 9; ++complexity)
        for (int task = 0; task < 400; ++task) {
            g.Generate(complexity);
            const float right = HueOf(*g.correctText());
            for (size_t lane = 0; lane < 3; ++lane)
                if ((*g.direction())[lane] == 0)
                    pairs.push_back({right, HueOf(*g.text()->at(lane)), complexity});
        }
    return pairs;
}

// Colours this close (CIELAB distance) are hard to tell apart at a glance on a moving label.
constexpr double kHardToTell = 8;

TEST(HueMark, SomeTaskPairsLookAlikeUnderEachDeficiencyButTheirMarksAlwaysDiffer) {
    const std::vector<HuePair> pairs = TaskPairs();
    ASSERT_GT(pairs.size(), 5000u);
    for (const Deficiency& d : kDeficiencies) {
        SCOPED_TRACE(d.name);
        int hard = 0, hardForThemOnly = 0;
        for (const HuePair& p : pairs) {
            const double seen = DeltaE(Simulate(d.m, Painted(p.right)), Simulate(d.m, Painted(p.wrong)));
            if (seen >= kHardToTell) continue;
            ++hard;
            if (DeltaE(Painted(p.right), Painted(p.wrong)) >= 2 * kHardToTell) ++hardForThemOnly;
        }
        // The pairs that need the assist: clear to normal sight, alike to this player.
        EXPECT_GT(hardForThemOnly, 0);
        EXPECT_GT(hard, static_cast<int>(pairs.size()) / 100);
    }
    std::string a, b;
    for (const HuePair& p : pairs) {
        WriteHueMark(a, "@" + FormatHue(p.right));
        WriteHueMark(b, "@" + FormatHue(p.wrong));
        ASSERT_NE(a, b) << "hues " << p.right << " and " << p.wrong << " at complexity " << p.complexity;
    }
}

// The closest wrong hue is 0.05 away, also across the wrap from 1 to 0: the ring numbers of the two
// are then at least 4 apart, wherever on the circle the task's hue falls.
TEST(HueMark, RingNumbersOfTheClosestHuesStayApartAllRoundTheCircle) {
    auto ringGap = [](int a, int b) {
        const int d = std::abs(a - b);
        return std::min(d, 100 - d);
    };
    for (int i = 0; i <= 10000; ++i) {
        const float h = static_cast<float>(i) / 10000;
        float high = h + 0.05f, low = h - 0.05f;
        if (high > 1) high -= 1;
        if (low < 0) low += 1;
        ASSERT_GE(ringGap(HueRingNumber(h), HueRingNumber(high)), 4) << h;
        ASSERT_GE(ringGap(HueRingNumber(h), HueRingNumber(low)), 4) << h;
    }
}

TEST(HueMark, NamesAndNumbersReadAsTheHuesArePainted) {
    struct Case {
        const char* option;
        const char* mark;
    } cases[] = {
        {"#0", "red 0"},
        {"#1", "red 0"},
        {"@0.995", "red 0"},
        {"$0.08", "orange 8"},
        {"&0.1666", "yellow 17"},
        {"#0.33", "green 33"},
        {"#0.5", "cyan 50"},
        {"#0.667", "blue 67"},
        {"#0.83", "magenta 83"},
        {"#0.95", "rose 95"},
        {"#", ""},
        {"#x", ""},
        {"", ""},
    };
    std::string mark = "stale";
    for (const Case& c : cases) {
        WriteHueMark(mark, c.option);
        EXPECT_EQ(mark, c.mark) << c.option;
    }
}

}  // namespace
}  // namespace dl
