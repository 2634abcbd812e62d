/*
 * Writes records with the real writer, reads the bytes back and compares field by field. Make
 * builds each input, the parameter list picks sizes around the encoding's boundaries, and one test
 * body checks them all. Capacity is the one field that may differ on return, because a value too
 * small for the ids is replaced.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "codec/NrbfReader.h"
#include "codec/NrbfWriter.h"

namespace {

dl::codec::GameData Make(std::vector<std::string> ids, int32_t capacity, int32_t coins = 0,
                         int32_t random = 0) {
    dl::codec::GameData r;
    r.coins = coins;
    r.random = random;
    // Must be read before the ids are moved out on the next line.
    r.version = static_cast<int32_t>(ids.size());
    r.enemy = std::move(ids);
    r.capacity = capacity;
    return r;
}

struct RoundTripCase {
    const char* name;
    dl::codec::GameData record;
};

// Keeps test output to the case name instead of a byte dump of the record.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class NrbfRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(NrbfRoundTrip, ReadsBackWhatWasWritten) {
    const dl::codec::GameData& in = GetParam().record;
    auto out = dl::codec::ReadSaveRecord(dl::codec::WriteSaveRecord(in));
    ASSERT_TRUE(out) << out.error;
    EXPECT_EQ(out.value->coins, in.coins);
    EXPECT_EQ(out.value->random, in.random);
    EXPECT_EQ(out.value->enemy, in.enemy);
    EXPECT_EQ(out.value->version, in.version);
    const auto count = static_cast<int32_t>(in.enemy.size());
    // A capacity below the id count cannot hold the list, so the grown one is expected: five ids
    // with -1 come back with 8.
    EXPECT_EQ(out.value->capacity, in.capacity >= count ? in.capacity : dl::codec::GrownListCapacity(count));
}

// Lengths 128 and 16383 are the ends of the two-byte prefix range, and 16384 starts the three-byte
// range. Empty slot counts of 1, 2, 255 and 256 cross the points where the writer changes its null
// record.
INSTANTIATE_TEST_SUITE_P(
    Records, NrbfRoundTrip,
    testing::Values(
        RoundTripCase{"Typical", Make({"banshee", "wendigo", "ghoul"}, 4, 120, 987654)},
        RoundTripCase{"ExtremeNumbers", Make({"x"}, 1, INT32_MIN, INT32_MAX)},
        RoundTripCase{"EmptyList", Make({}, 0)}, RoundTripCase{"EmptyListWithSlots", Make({}, 4)},
        RoundTripCase{"DefaultCapacity", Make({"a", "b", "c", "d", "e"}, -1)},
        RoundTripCase{"SameIdTwice", Make({"ghoul", "ghoul"}, 2)},
        RoundTripCase{"EmptyId", Make({"", "wraith"}, 2)},
        RoundTripCase{"LengthPrefixOfTwoBytes", Make({std::string(128, 'a'), std::string(16383, 'b')}, 2)},
        RoundTripCase{"LengthPrefixOfThreeBytes",
                      Make({std::string(16384, 'c'), std::string(70000, 'd')}, 2)},
        RoundTripCase{"NonAsciiIds", Make({"vampiro-ñ", "吸血鬼", "👻 phantom", "Ünter\u00A0tote"}, 4)},
        RoundTripCase{"OneEmptySlot", Make({"a", "b", "c"}, 4)},
        RoundTripCase{"TwoEmptySlots", Make({"a", "b"}, 4)}, RoundTripCase{"255EmptySlots", Make({"a"}, 256)},
        RoundTripCase{"256EmptySlots", Make({"a"}, 257)}, RoundTripCase{"ManyEmptySlots", Make({}, 1 << 20)},
        RoundTripCase{"ManyIds",
                      [] {
                          std::vector<std::string> ids;
                          for (int i = 0; i < 3000; ++i) ids.push_back("enemy-" + std::to_string(i));
                          return Make(ids, -1);
                      }()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
