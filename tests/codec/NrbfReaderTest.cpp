// Streams a conforming writer may produce for the record although ours never
// does: other record forms, orders, ids and null encodings.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "NrbfStreamBuilder.h"
#include "codec/NrbfReader.h"

namespace {

using namespace nrbf_test;
using dl::codec::GameData;
using dl::codec::nrbf::kGameDataClass;
using dl::codec::nrbf::kStringListClass;

// Builds the record a case should read as. The capacity is the length of the list's backing array,
// not the number of ids: an array of ten slots with a _size of 2 gives two ids and a capacity of
// 10.
GameData Expect(int32_t coins, int32_t random, std::vector<std::string> ids, int32_t capacity,
                int32_t version) {
    GameData r;
    r.coins = coins;
    r.random = random;
    r.enemy = std::move(ids);
    r.capacity = capacity;
    r.version = version;
    return r;
}

// One stream with the record it must read as; the name also becomes the last part of the test's
// name.
struct ReaderCase {
    const char* name;
    Bytes stream;
    GameData expected;
};

// gtest finds this by argument lookup, so it has to stay in the namespace of ReaderCase. It makes
// a failure show the case's name instead of a dump of the struct's bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class NrbfReaderAccepts : public testing::TestWithParam<ReaderCase> {};

// The assertion comes first because there is no value to compare when reading fails; the reader's
// error is then the message.
TEST_P(NrbfReaderAccepts, ReadsTheRecord) {
    auto r = dl::codec::ReadSaveRecord(GetParam().stream);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(*r.value, GetParam().expected);
}

// The same list of strings named through another core library. A generic type's name carries the
// assembly of its argument, so this text differs from the usual class name although the type is
// the same.
const char kCoreList[] =
    "System.Collections.Generic.List`1[[System.String, System.Private.CoreLib, Version=8.0.0.0, "
    "Culture=neutral, PublicKeyToken=7cec85d7bea7798e]]";

// Each stream is written record by record, in the order of the calls. Most cases use id 1 for the
// record, 3 for its list, 4 for the list's array and 5 upwards for the strings; a Ref stands where
// a member's object would be, and that object may come later or earlier. RecordPrefix covers
// everything before the array, its arguments being coins, random, _size and _version.
std::vector<ReaderCase> Cases() {
    std::vector<ReaderCase> c;
    // Values follow the order in which the members are declared, so they have to be matched by
    // name. Here random comes before coins, 7 then 5, and the list gives its _version of 9 before
    // its _size of 1.
    c.push_back(
        {"MembersInAnyOrder",
         Stream()
             .Header()
             .Library(2)
             .ClassWithMembersAndTypes(1, kGameDataClass,
                                       {ListMember("enemy"), Int32Member("random"), Int32Member("coins")}, 2)
             .Ref(3)
             .I32(7)
             .I32(5)
             .SystemClassWithMembersAndTypes(
                 3, kStringListClass,
                 {Int32Member("_version"), Int32Member("_size"), StringArrayMember("_items")})
             .I32(9)
             .I32(1)
             .Ref(4)
             .ArraySingleString(4, 1)
             .String(5, "imp")
             .End(),
         Expect(5, 7, {"imp"}, 1, 9)});
    // These class records give member names but no types, so the stream itself doesn't say that
    // four bytes of integer follow for coins or a reference for enemy.
    c.push_back({"WithoutMemberTypes",
                 Stream()
                     .Header()
                     .Library(2)
                     .ClassWithMembers(1, kGameDataClass, {"coins", "random", "enemy"}, 2)
                     .I32(3)
                     .I32(4)
                     .Ref(3)
                     .SystemClassWithMembers(3, kStringListClass, {"_items", "_size", "_version"})
                     .Ref(4)
                     .I32(2)
                     .I32(6)
                     .ArraySingleString(4, 2)
                     .String(5, "a")
                     .String(6, "b")
                     .End(),
                 Expect(3, 4, {"a", "b"}, 2, 6)});
    // ClassWithId gives only a new object id and the id of an earlier object whose class and
    // members it shares, so objects 10 and 20 must come before 3 and 1. Their values are zeros and
    // null, which would show if they were read in place of 8, 9 and "x".
    c.push_back({"ClassWithIdReusesEarlierMetadata",
                 Stream()
                     .Header()
                     .Library(2)
                     .List(10)  // a list and a record nothing refers to, only there for their metadata
                     .Ref(11)
                     .I32(0)
                     .I32(0)
                     .ArraySingleString(11, 0)
                     .GameData(20)
                     .I32(0)
                     .I32(0)
                     .Null()
                     .ClassWithId(1, 20)
                     .I32(8)
                     .I32(9)
                     .Ref(3)
                     .ClassWithId(3, 10)
                     .Ref(4)
                     .I32(1)
                     .I32(1)
                     .ArraySingleString(4, 1)
                     .String(5, "x")
                     .End(),
                 Expect(8, 9, {"x"}, 1, 1)});
    // String 7 stands before the record and string 8 after the array that uses it, so the slot for
    // 8 can't be filled until the rest of the stream is read.
    c.push_back({"StringsReferencedBackwardAndForward",
                 Stream()
                     .Header()
                     .Library(2)
                     .String(7, "early")
                     .GameData()
                     .I32(0)
                     .I32(0)
                     .Ref(3)
                     .List()
                     .Ref(4)
                     .I32(3)
                     .I32(3)
                     .ArraySingleString(4, 3)
                     .Ref(7)
                     .Ref(8)
                     .Ref(7)
                     .String(8, "late")
                     .End(),
                 Expect(0, 0, {"early", "late", "early"}, 3, 3)});
    c.push_back({"ReusedStringInstance",  // as a writer does for one string object stored twice
                 RecordPrefix(0, 7, 4, 4)
                     .ArraySingleString(4, 4)
                     .String(5, "banshee")
                     .String(6, "wendigo")
                     .Ref(5)
                     .Ref(5)
                     .End(),
                 Expect(0, 7, {"banshee", "wendigo", "banshee", "banshee"}, 4, 4)});
    // The root is found by the id in the header, here 1000, and the library by the id the class
    // names, here 77. The list takes the largest id an int32 can hold.
    c.push_back({"UnusualIds",
                 Stream()
                     .Header(1000)
                     .Library(77)
                     .GameData(1000, 77)
                     .I32(1)
                     .I32(1)
                     .Ref(2147483647)
                     .List(2147483647)
                     .Ref(12)
                     .I32(2)
                     .I32(0)
                     .ArraySingleString(12, 2)
                     .String(-5, "a")  // nothing refers to these, so they may be negative
                     .String(-6, "b")
                     .End(),
                 Expect(1, 1, {"a", "b"}, 2, 0)});
    // The slots add up to the array's length: a, b, one null, "stale", a run of none, a run of two
    // and a run of four make 10. A run of zero must be accepted and fill nothing.
    c.push_back({"EveryNullForm",
                 RecordPrefix(1, 2, 2, 2)
                     .ArraySingleString(4, 10)
                     .String(5, "a")
                     .String(6, "b")
                     .Null()
                     .String(7, "stale")  // past _size: not part of the list
                     .Nulls256(0)
                     .Nulls256(2)
                     .Nulls(4)
                     .End(),
                 Expect(1, 2, {"a", "b"}, 10, 2)});
    // A library record may stand before any other record, even between the slots of an array. It
    // is neither a member's value nor an element, so the array of two still holds just "a" and a
    // null.
    c.push_back({"LibrariesBeforeAnyRecord",
                 Stream()
                     .Header()
                     .Library(9, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null")
                     .Library(2)
                     .GameData()
                     .I32(1)
                     .I32(2)
                     .Library(30, "X")
                     .Ref(3)
                     .Library(31, "Y")
                     .List()
                     .Ref(4)
                     .I32(1)
                     .I32(1)
                     .Library(32, "Z")
                     .ArraySingleString(4, 2)
                     .Library(33, "W")
                     .String(5, "a")
                     .Library(34, "V")
                     .Null()
                     .Library(35, "U")
                     .End(),
                 Expect(1, 2, {"a"}, 2, 1)});
    // The list's class name appears twice, as the declared type of enemy and in the list's own
    // record, and both use the other library's form.
    c.push_back({"OtherCoreLibrary",
                 Stream()
                     .Header()
                     .Library(2)
                     .ClassWithMembersAndTypes(
                         1, kGameDataClass,
                         {Int32Member("coins"), Int32Member("random"), ListMember("enemy", kCoreList)}, 2)
                     .I32(1)
                     .I32(2)
                     .Ref(3)
                     .List(3, kCoreList)
                     .Ref(4)
                     .I32(1)
                     .I32(1)
                     .ArraySingleString(4, 1)
                     .String(5, "a")
                     .End(),
                 Expect(1, 2, {"a"}, 1, 1)});
    // Each object is written in full where its reference would be. The array therefore sits inside
    // the list, and the two ones after its last slot are the list's _size and _version.
    c.push_back({"ObjectsInlineInsteadOfReferenced",
                 Stream()
                     .Header()
                     .Library(2)
                     .GameData()
                     .I32(1)
                     .I32(2)
                     .List(3)
                     .ArraySingleString(4, 2)
                     .String(5, "a")
                     .Null()
                     .I32(1)
                     .I32(1)
                     .End(),
                 Expect(1, 2, {"a"}, 2, 1)});
    // With the root at the end every reference points backward, and the first object in the stream
    // is not the record. Only the header's id tells which one is.
    c.push_back({"RootWrittenLast",
                 Stream()
                     .Header(1)
                     .Library(2)
                     .ArraySingleString(4, 1)
                     .String(5, "a")
                     .List()
                     .Ref(4)
                     .I32(1)
                     .I32(1)
                     .GameData()
                     .I32(1)
                     .I32(2)
                     .Ref(3)
                     .End(),
                 Expect(1, 2, {"a"}, 1, 1)});
    // Record type 7 is the general array form, which spells out its shape and element type.
    // Capacity comes from the length of 3, while the _size of 2 leaves the null slot out of the
    // ids.
    c.push_back({"ItemsAsBinaryArray",
                 RecordPrefix(0, 0, 2, 2)
                     .U8(7)
                     .I32(4)
                     .U8(0)
                     .I32(1)
                     .I32(3)
                     .U8(1)  // single, rank 1, 3 slots of String
                     .String(5, "a")
                     .String(6, "b")
                     .Null()
                     .End(),
                 Expect(0, 0, {"a", "b"}, 3, 2)});
    // Array type 3 adds a lower bound after the length, so there is one more integer to read
    // before the element type than in the case above.
    c.push_back({"ItemsAsZeroBasedOffsetArray",
                 RecordPrefix(0, 0, 1, 1)
                     .U8(7)
                     .I32(4)
                     .U8(3)
                     .I32(1)
                     .I32(1)
                     .I32(0)
                     .U8(1)  // single with lower bound 0
                     .String(5, "a")
                     .End(),
                 Expect(0, 0, {"a"}, 1, 1)});
    // A skipped member still has to be consumed at its exact width, or each value after it is
    // misread. The double takes eight bytes, the string and the object are whole records, and the
    // char takes as many bytes as its UTF-8 form needs. The array behind scores comes after the
    // list's own array, so a reference that is not used must still find its object.
    c.push_back({"ExtraMembersAreSkipped",
                 Stream()
                     .Header()
                     .Library(2)
                     .ClassWithMembersAndTypes(1, kGameDataClass,
                                               {Int32Member("coins"),
                                                PrimitiveMember("speed", 6),
                                                StringMember("name"),
                                                Int32Member("random"),
                                                ObjectMember("extra"),
                                                ListMember("enemy"),
                                                {"scores", 7, {8}},
                                                PrimitiveMember("tag", 3)},
                                               2)
                     .I32(4)
                     .Raw({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})  // 1.0
                     .String(9, "bob")
                     .I32(5)
                     .TypedInt32(6)
                     .Ref(3)
                     .Ref(20)
                     .Raw({0xE2, 0x82, 0xAC})  // a three-byte char
                     .List()
                     .Ref(4)
                     .I32(0)
                     .I32(0)
                     .ArraySingleString(4, 0)
                     .U8(15)
                     .I32(20)
                     .I32(3)
                     .U8(8)
                     .I32(1)
                     .I32(2)
                     .I32(3)  // Int32[] {1, 2, 3}
                     .End(),
                 Expect(4, 5, {}, 0, 0)});
    // A member declared as an object carries its integer in a record that states its own type. The
    // four nulls fill the array while _size is 0, giving no ids but a capacity of 4.
    c.push_back(
        {"CoinsAsTypedPrimitive",
         Stream()
             .Header()
             .Library(2)
             .ClassWithMembersAndTypes(1, kGameDataClass,
                                       {ObjectMember("coins"), Int32Member("random"), ListMember("enemy")}, 2)
             .TypedInt32(42)
             .I32(1)
             .Ref(3)
             .List()
             .Ref(4)
             .I32(0)
             .I32(0)
             .ArraySingleString(4, 4)
             .Nulls256(4)
             .End(),
         Expect(42, 1, {}, 4, 0)});
    // A null in place of the list reads as no ids, with capacity and version both 0.
    c.push_back({"NullList", Stream().Header().Library(2).GameData().I32(3).I32(4).Null().End(),
                 Expect(3, 4, {}, 0, 0)});
    // A string's length is stored seven bits to a byte, lowest first, with the top bit meaning
    // that more follows. 83 00 is 3 plus nothing, the same length as the single byte 03.
    c.push_back(
        {"OverlongLengthPrefix",
         RecordPrefix(0, 0, 1, 1).ArraySingleString(4, 1).U8(6).I32(5).Raw({0x83, 0x00, 'i', 'm', 'p'}).End(),
         Expect(0, 0, {"imp"}, 1, 1)});
    {
        // More objects than the reader's id table starts with, ids scattered over the whole range
        // and repeated negative ones (never referred to, so never unique).
        constexpr int kCount = 3000;
        // No version is passed here, which is why the expected one is 0.
        Stream s = RecordPrefix(7, 8, kCount).ArraySingleString(4, kCount);
        std::vector<std::string> ids;
        for (int i = 0; i < kCount; ++i) {
            ids.push_back("id" + std::to_string(i));
            // Every third string gets -1 or -2. The others are spread evenly: i = 1 gives 715832,
            // clear of the ids 1, 3 and 4, and i = 2999 gives 2146765178, just below the int32
            // limit. At i = 3001 the product would overflow, so a larger kCount needs a smaller
            // step.
            const int32_t id = i % 3 == 0 ? -1 - i % 2 : 5 + i * 715827;
            s.String(id, ids.back());
        }
        c.push_back({"ThousandsOfScatteredIds", s.End(), Expect(7, 8, ids, kCount, 0)});
    }
    return c;
}

// gtest allows only letters, digits and underscores in these names and wants each to be unique, so
// a new case's name must keep to that.
INSTANTIATE_TEST_SUITE_P(ConformingStreams, NrbfReaderAccepts, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
