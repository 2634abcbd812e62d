#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory_resource>
#include <vector>

#include "codec/IdTable.h"

namespace {

// Every id a stream can hold, the edges included, through several growths: each keeps its own
// value, a repeat is refused, and a replaced value is the one found.
TEST(IdTable, HoldsEveryIdThroughGrowthAndRefusesRepeats) {
    std::pmr::monotonic_buffer_resource arena;
    dl::codec::IdTable table(&arena, 2);
    std::vector<int32_t> ids = {0, -1, 1, std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max()};
    for (int32_t i = 0; i < 2000; ++i) ids.push_back(i * 65536 + 7);  // same low bits throughout
    for (size_t k = 0; k < ids.size(); ++k) {
        ASSERT_TRUE(table.Insert(ids[k], static_cast<uint32_t>(k))) << ids[k];
        ASSERT_FALSE(table.Insert(ids[k], 99999)) << ids[k];
    }
    for (size_t k = 0; k < ids.size(); ++k) {
        const uint32_t* found = table.Find(ids[k]);
        ASSERT_NE(found, nullptr) << ids[k];
        EXPECT_EQ(*found, k) << ids[k];
    }
    EXPECT_FALSE(table.Contains(2));
    EXPECT_FALSE(table.Contains(-2));
    table.Set(0, 5);
    table.Set(2, 6);
    EXPECT_EQ(*table.Find(0), 5u);
    EXPECT_EQ(*table.Find(2), 6u);
    EXPECT_EQ(*table.Find(-1), 1u);
}

}  // namespace
