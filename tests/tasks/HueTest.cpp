/*
 * Checks that a hue survives being written as text and read back, and that reading accepts only
 * plain decimals from 0 to 1. Option strings carry a glyph followed by such a hue, so the last
 * test covers splitting them and turning the hue into a colour.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "engine/Random.h"
#include "tasks/Hue.h"

namespace dl {
namespace {

void ExpectRoundTrip(float h) {
    std::string text = FormatHue(h);
    // Digits and a point only: no sign, comma or exponent, even for the tiniest float.
    EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << text;
    auto back = ParseHue(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, h) << text;
}

TEST(Hue, EveryHueReadsBackExactly) {
    // Sums such as 0.9 + 0.3 - 1 carry rounding error, and the float just below 1 must not be
    // written as 1.
    for (float h :
         {0.0f, 1.0f, 0.1f, 0.2f, 0.9f + 0.3f - 1.0f, 1e-7f, std::numeric_limits<float>::denorm_min(),
          std::nextafter(1.0f, 0.0f), 0.02f - 0.05f + 1.0f})
        ExpectRoundTrip(h);
    Random r(3);
    for (int i = 0; i < 20000; ++i) ExpectRoundTrip(r.value());
    EXPECT_EQ(FormatHue(0.25f), "0.25");
    EXPECT_EQ(FormatHue(1.0f), "1");
}

// Writes a comma for the decimal point, as many players' systems do.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(Hue, TheFormatIgnoresTheProcessLocale) {
    // The locale takes ownership of the facet, so it needs no delete. The C locale is set
    // separately below, since an unnamed C++ locale need not change it.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // Copied into a string because a later setlocale call may overwrite the returned buffer.
    std::string cBefore = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null for a locale that isn't installed, so the first one available is
    // used.
    for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    std::string text = FormatHue(0.5f);
    auto back = ParseHue("0.75");
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);
    EXPECT_EQ(text, "0.5");
    EXPECT_EQ(back, 0.75f);
}

TEST(Hue, OnlyAWholeHueFromZeroToOneIsRead) {
    for (const char* bad :
         {"", ".", "abc", "0.5x", " 0.5", "0,5", "1e-3", "1.5", "-0.1", "nan", "inf", "+0.5"})
        EXPECT_FALSE(ParseHue(bad).has_value()) << '"' << bad << '"';
    EXPECT_EQ(ParseHue("0"), 0.0f);
    EXPECT_EQ(ParseHue("1"), 1.0f);
}

TEST(Hue, OptionColourIsTheHueAtTheGivenSaturationAndValue) {
    EXPECT_EQ(OptionColor("@0.5", 1, 1), (Color32{0, 255, 255, 255}));
    EXPECT_EQ(OptionColor("#0", 1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(OptionColor("&0.37", kOptionSaturation, kOptionValue), HSVToRGB(0.37f, 0.9f, 0.75f).to32());
    // Nothing readable: plain white rather than a hue that looks like an answer.
    for (const char* bad : {"", "@", "$x"})
        EXPECT_EQ(OptionColor(bad, 1, 1), (Color32{255, 255, 255, 255})) << bad;
    EXPECT_EQ(OptionGlyph("$0.1"), "$");
    EXPECT_EQ(OptionGlyph(""), "");
}

}  // namespace
}  // namespace dl
