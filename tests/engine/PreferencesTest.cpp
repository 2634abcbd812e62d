#include <gtest/gtest.h>

#include "engine/Preferences.h"

namespace dl {
namespace {

TEST(MemoryPreferences, MissingKeysReadZeroOrEmptyAndEachKeyHoldsOneValue) {
    MemoryPreferences p;
    EXPECT_EQ(p.GetInt("best"), 0);
    EXPECT_EQ(p.GetString("data"), "");
    p.SetInt("k", 3);
    EXPECT_EQ(p.GetString("k"), "");
    p.SetString("k", "x");
    EXPECT_EQ(p.GetInt("k"), 0);
    EXPECT_EQ(p.All().size(), 1u);
    p.DeleteKey("k");
    EXPECT_FALSE(p.HasKey("k"));
}

}  // namespace
}  // namespace dl
