#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "codec/NrbfWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Hex digits, spaces ignored.
Bytes H(std::string_view hex) {
    Bytes out;
    int hi = -1;
    for (char c : hex) {
        if (c == ' ') continue;
        int v = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (hi < 0) {
            hi = v;
        } else {
            out.push_back(static_cast<uint8_t>(hi << 4 | v));
            hi = -1;
        }
    }
    return out;
}
Bytes T(std::string_view text) {
    return {text.begin(), text.end()};
}
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const char kList[] =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

TEST(NrbfWriter, SmallRecordMatchesTheFormatByteForByte) {
    dl::codec::GameData r;
    r.coins = 0;
    r.random = 7;
    r.enemy = {"banshee", "wendigo"};
    r.capacity = 4;
    r.version = 2;

    static_assert(sizeof kList - 1 == 0x7F);
    const Bytes expected = Cat({
        // header: record 0, root id 1, header id -1, version 1.0
        H("00 01000000 FFFFFFFF 01000000 00000000"),
        // BinaryLibrary 2 with the game's assembly name (70 bytes)
        H("0C 02000000 46"),
        T("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
        // ClassWithMembersAndTypes, object 1, three members
        H("05 01000000 11"),
        T("SaveLoad+GameData"),
        H("03000000"),
        H("05"),
        T("coins"),
        H("06"),
        T("random"),
        H("05"),
        T("enemy"),
        // member types: Primitive, Primitive, SystemClass; then Int32, Int32, the list's type name
        H("00 00 03 08 08 7F"),
        T(kList),
        // library id 2
        H("02000000"),
        // coins 0, random 7, enemy -> MemberReference to object 3
        H("00000000 07000000 09 03000000"),
        // SystemClassWithMembersAndTypes, object 3, the list
        H("04 03000000 7F"),
        T(kList),
        H("03000000"),
        H("06"),
        T("_items"),
        H("05"),
        T("_size"),
        H("08"),
        T("_version"),
        // member types: StringArray, Primitive, Primitive; Int32, Int32
        H("06 00 00 08 08"),
        // _items -> MemberReference to object 4, _size 2, _version 2
        H("09 04000000 02000000 02000000"),
        // ArraySingleString, object 4, four slots
        H("11 04000000 04000000"),
        // BinaryObjectString 5 and 6
        H("06 05000000 07"),
        T("banshee"),
        H("06 06000000 07"),
        T("wendigo"),
        // two empty slots, then MessageEnd
        H("0D 02 0B"),
    });
    EXPECT_EQ(dl::codec::WriteSaveRecord(r), expected);
}

TEST(NrbfWriter, EmptySlotsUseTheShortestNullRecord) {
    const struct {
        int32_t emptySlots;
        Bytes tail;  // from the last id to the end of the stream
    } kCases[] = {
        {0, H("0B")},
        {1, H("0A 0B")},
        {2, H("0D 02 0B")},
        {255, H("0D FF 0B")},
        {256, H("0E 00010000 0B")},
        {70000, H("0E 70110100 0B")},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.emptySlots);
        dl::codec::GameData r;
        r.enemy = {"ghoul"};
        r.capacity = 1 + c.emptySlots;
        Bytes out = dl::codec::WriteSaveRecord(r);
        Bytes last = Cat({H("06 05000000 05"), T("ghoul"), c.tail});
        ASSERT_GE(out.size(), last.size());
        EXPECT_EQ(Bytes(out.end() - static_cast<std::ptrdiff_t>(last.size()), out.end()), last);
    }
}

TEST(NrbfWriter, CapacityDefaultsToWhatAddWouldHaveGrown) {
    const std::pair<int32_t, int32_t> kGrowth[] = {{0, 0}, {1, 4},  {4, 4},    {5, 8},
                                                   {8, 8}, {9, 16}, {100, 128}};
    for (auto [count, capacity] : kGrowth) EXPECT_EQ(dl::codec::GrownListCapacity(count), capacity) << count;

    // Slot count sits in the array record, right after its object id.
    auto slotsWritten = [](const dl::codec::GameData& r) {
        Bytes out = dl::codec::WriteSaveRecord(r);
        const Bytes marker = H("11 04000000");
        auto it = std::search(out.begin(), out.end(), marker.begin(), marker.end());
        EXPECT_NE(it, out.end());
        it += static_cast<std::ptrdiff_t>(marker.size());
        return static_cast<int32_t>(it[0] | it[1] << 8 | it[2] << 16 | it[3] << 24);
    };
    dl::codec::GameData r;
    r.enemy = {"a", "b", "c", "d", "e"};
    EXPECT_EQ(slotsWritten(r), 8);
    r.capacity = 4;  // ids added after it was read: the list grew as Add grows it
    EXPECT_EQ(slotsWritten(r), 8);
    r.capacity = 5;
    EXPECT_EQ(slotsWritten(r), 5);
    r.enemy.clear();
    r.capacity = -1;
    EXPECT_EQ(slotsWritten(r), 0);
}

}  // namespace
