#include <gtest/gtest.h>

#include "app/Options.h"

namespace dl {
namespace {

TEST(CommandLine, ReadsTheOptionsItKnows) {
    Options o = *ParseOptions({"--headless", "--seed", "42", "--data-dir", "/tmp/x", "--frames", "10", "--size", "800x600"}).value;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    Options save = *ParseOptions({"save", "show", "--data-dir", "d"}).value;
    ASSERT_EQ(save.saveCommand.size(), 2u);
    EXPECT_EQ(save.saveCommand[1], "show");
}

TEST(CommandLine, RejectsBadOptionsWithAMessageNamingThem) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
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

}  // namespace
}  // namespace dl
