/*
 * Passes argument lists to ParseOptions and checks either the Options it yields or the error text
 * it leaves. The tests share no state and start no process, so each can run alone. A refusal is
 * matched by a fragment of its message, which leaves the wording around it free to change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace dl {
namespace {

TEST(CommandLine, ReadsTheOptionsItKnows) {
    Options o = *ParseOptions({"--headless", "--seed", "42", "--data-dir", "/tmp/x", "--frames", "10",
                               "--size", "800x600"})
                     .value;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    Options save = *ParseOptions({"save", "show", "--data-dir", "d"}).value;
    // Stops the test here on a wrong size, since the next line indexes element 1. Four arguments
    // leave two words: the option and its value are not counted.
    ASSERT_EQ(save.saveCommand.size(), 2u);
    EXPECT_EQ(save.saveCommand[1], "show");
}

TEST(CommandLine, RejectsBadOptionsWithAMessageNamingThem) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Naming Case once gives the braced list its element type; bare braces have none to deduce.
    // "10x10" has the WxH shape and is still refused.
    for (const Case& c : {Case{{"--bogus"}, "--bogus"},
                          {{"--seed"}, "--seed"},
                          {{"--seed", "x1"}, "x1"},
                          {{"--frames", "-3"}, "--frames"},
                          {{"--size", "12"}, "WxH"},
                          {{"--size", "10x10"}, "--size"},
                          {{"save"}, "save"},
                          {{"save", "show", "--headless"}, "--headless"}}) {
        auto parsed = ParseOptions(c.args);
        EXPECT_FALSE(parsed) << "accepted " << c.args[0];
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    }
}

// What a message quotes of its input is bounded and visible: a terminal shows it as it was typed, never
// scrambled by a control byte, never a screenful, and an invisible byte is named where it hides.
TEST(CommandLine, QuotesWhatItRefusesBoundedAndVisible) {
    using namespace std::string_literals;
    const std::string longName = "--" + std::string(5000, 'y');
    // The quote limit counts characters before escaping: \xff and \xfe use two of the 60, leaving
    // room for 58 of these.
    const std::string tail(100, 'x');
    struct Case {
        std::vector<std::string> args;
        std::string quoted;
    };
    // The split literal below keeps "ff" from being read as more digits of \xae.
    for (const Case& c : {
             Case{{longName}, "'--" + std::string(58, 'y') + "...'"},
             {{"--bo\0gus"s}, "'--bo\\x00gus'"},
             {{"\xEF\xBB\xBF--headless"}, "'\\uFEFF--headless'"},
             {{"--seed", "1\x1b[2J"}, "'1\\x1B[2J'"},
             {{"--ads", "on\n"}, "'on\\n'"},
             {{"--ad-delay", "\xff\xfe" + tail}, "'\\xFF\\xFE" + std::string(58, 'x') + "...'"},
             {{"--reduced-effects",
               "o\xe2\x80\xae"
               "ff"},
              "'o\\u202Eff'"},
             {{"--store-init-fail", "a\\b"}, "'a\\\\b'"},
             {{"save", "show", "--x\t"}, "'--x\\t'"},
         }) {
        auto parsed = ParseOptions(c.args);
        ASSERT_FALSE(parsed) << c.quoted;
        EXPECT_NE(parsed.error.find(c.quoted), std::string::npos) << parsed.error;
        EXPECT_LT(parsed.error.size(), 200u) << parsed.error;
        // Without the cast, a signed char would make bytes from 0x80 up negative and fail them.
        for (char ch : parsed.error) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << parsed.error;
    }
    // Cut between characters, never inside one: 60 of them are two dashes, 30 letters and 28 accents.
    std::string many = "--" + std::string(30, 'a'), shown = many;
    // Each accent is two bytes, so a limit of 60 bytes would show 14 of them, not 28.
    for (int k = 0; k < 40; ++k) many += "\xc3\xa9";
    for (int k = 0; k < 28; ++k) shown += "\xc3\xa9";
    const auto parsed = ParseOptions({many});
    EXPECT_NE(parsed.error.find("'" + shown + "...'"), std::string::npos) << parsed.error;
}

}  // namespace
}  // namespace dl
