// What docs/headless.md says of the game, held against the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "monsters/AllClips.h"
#include "tests/support/Files.h"

namespace dl {
namespace {

std::string HeadlessDoc() {
    return testing::ReadFile(std::filesystem::path(__FILE__).parent_path() / "../../docs/headless.md");
}

TEST(HeadlessDoc, QuotesTheLogLineOfTheClipsWithTheirNumber) {
    const std::string doc = HeadlessDoc();
    ASSERT_FALSE(doc.empty());
    std::smatch line;
    ASSERT_TRUE(std::regex_search(doc, line, std::regex("sound: ([0-9]+) clips made")));
    EXPECT_EQ(std::stoul(line[1].str()), clips::All().size());
}

}  // namespace
}  // namespace dl
