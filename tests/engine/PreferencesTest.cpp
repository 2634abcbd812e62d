/*
 * Checks the in-memory preferences store: what reads give for absent keys and for keys of the
 * other type, and whether entries stay correct while keys are deleted, change type and are written
 * anew. A key holds either an integer or a string, so writing one type drops the value of the
 * other.
 */
#include <gtest/gtest.h>

#include <string>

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

// Keys deleted, retyped and written for the first time again reuse kept storage: none may keep an
// old key or value, and more new keys than are kept in reserve must still land.
TEST(MemoryPreferences, KeysWrittenAfterDeletesAndRetypingsHoldTheirOwnValues) {
    MemoryPreferences p;
    // The round number goes into the values, so a leftover from an earlier round shows: key 4 must
    // read 4, then 5, then 6.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i) {
            const std::string key = "key number " + std::to_string(i) + " with a long name to hold";
            if (i % 2)
                p.SetString(key, "text " + std::to_string(i + round));
            else
                p.SetInt(key, i + round);
        }
        for (int i = 0; i < 10; ++i) {
            const std::string key = "key number " + std::to_string(i) + " with a long name to hold";
            EXPECT_EQ(p.GetInt(key), i % 2 ? 0 : i + round) << key;
            EXPECT_EQ(p.GetString(key), i % 2 ? "text " + std::to_string(i + round) : "") << key;
        }
        EXPECT_EQ(p.All().size(), 10u);
        for (int i = 0; i < 10; ++i) {
            const std::string key = "key number " + std::to_string(i) + " with a long name to hold";
            if (i % 3 == 0)
                p.DeleteKey(key);
            else if (i % 2)
                p.SetInt(key, -i);
            else
                p.SetString(key, "now text");
        }
        // Keys 0, 3, 6 and 9 are gone. Of the six left, 1, 5 and 7 are now integers and 2, 4 and 8
        // are strings; a retyped key still listed under its old type would raise the sum.
        EXPECT_EQ(p.ints().size() + p.strings().size(), 6u);
        EXPECT_FALSE(p.HasKey("key number 0 with a long name to hold"));
        EXPECT_EQ(p.GetInt("key number 1 with a long name to hold"), -1);
        EXPECT_EQ(p.GetString("key number 2 with a long name to hold"), "now text");
        for (int i = 0; i < 10; ++i)
            p.DeleteKey("key number " + std::to_string(i) + " with a long name to hold");
        EXPECT_TRUE(p.All().empty());
    }
}

}  // namespace
}  // namespace dl
