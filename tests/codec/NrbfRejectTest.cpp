// Save text can be edited by anyone: every malformed stream must be refused
// with a reason, never read past its end or trusted for a size.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "NrbfStreamBuilder.h"
#include "codec/NrbfReader.h"

namespace {

using namespace nrbf_test;
using dl::codec::nrbf::kGameDataClass;
using dl::codec::nrbf::kStringListClass;

// Leaves the message end off so that callers can append it, leave it out, or add bytes after it.
// The two strings and the run of two nulls fill the four declared slots, while _size 2 covers just
// the strings.
Stream ValidUpToEnd() {
    return RecordPrefix(0, 7, 2, 2)
        .ArraySingleString(4, 4)
        .String(5, "banshee")
        .String(6, "wendigo")
        .Nulls256(2);
}

// Guards the other tests: if this stream were refused, the truncation test and the cases built on
// the same stream would prove nothing.
TEST(NrbfReject, BaseStreamIsValid) {
    auto r = dl::codec::ReadSaveRecord(ValidUpToEnd().End().bytes());
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.value->enemy, (std::vector<std::string>{"banshee", "wendigo"}));
}

TEST(NrbfReject, EveryTruncationIsRefused) {
    // End() returns a reference into a temporary Stream, so the bytes are copied here to outlive
    // this statement.
    const Bytes full = ValidUpToEnd().End();
    // Stops one short of the full size, because the uncut stream is valid. The longest cut drops
    // just the message end byte.
    for (size_t len = 0; len < full.size(); ++len) {
        auto r = dl::codec::ReadSaveRecord(std::span<const uint8_t>(full.data(), len));
        ASSERT_FALSE(r) << "accepted a stream cut to " << len << " bytes";
        // A cut inside a record reads past the end, while a cut between records leaves a
        // well-formed stream that never closes. Any other message would mean the reader misread
        // the shortened data.
        EXPECT_TRUE(r.error.find("past the end") != std::string::npos ||
                    r.error.find("without a message end") != std::string::npos)
            << len << ": " << r.error;
    }
}

TEST(NrbfReject, ErrorNamesTheOffsetOfABadString) {
    // Record type 6 and object id 5 are written by hand so that the offset can be taken right
    // before the string's length prefix.
    Stream s = RecordPrefix(0, 0, 1, 1).ArraySingleString(4, 1).U8(6).I32(5);
    const size_t at = s.bytes().size();
    // Length 2, then 0xC3, which opens a two-byte sequence, followed by 0x28, which is not a
    // continuation byte. The expected offset is that of the length prefix, not of the bad byte.
    auto r = dl::codec::ReadSaveRecord(s.Raw({2, 0xC3, 0x28}).End().bytes());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error, "nrbf: string at offset " + std::to_string(at) + " is not valid UTF-8");
}

// One malformed stream. The name becomes part of the test name, and the cause is a fragment that
// the error must contain, so offsets and surrounding wording can change without breaking the case.
struct RejectCase {
    const char* name;
    Bytes stream;
    const char* cause;
};

// GoogleTest finds this by argument-dependent lookup. Without it, failures and test listings would
// show a raw byte dump of the struct.
void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.name;
}

class NrbfRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(NrbfRejects, WithTheCause) {
    auto r = dl::codec::ReadSaveRecord(GetParam().stream);
    ASSERT_FALSE(r) << "accepted";
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test.
    EXPECT_EQ(r.error.rfind("nrbf: ", 0), 0u) << r.error;
    // Checking the cause keeps a case from passing because the stream was refused for some
    // unrelated reason.
    EXPECT_NE(r.error.find(GetParam().cause), std::string::npos) << r.error;
}

// Puts the text in a correctly framed string that fills the array's one slot, so its encoding is
// what gets it refused.
Bytes BadIdStream(const std::string& id) {
    return RecordPrefix(0, 0, 1, 1).ArraySingleString(4, 1).String(5, id).End();
}

// Each array has one slot, which holds the next array, and the innermost holds null. Ids start at
// 100 and rise by one, so none repeats.
Bytes NestedArrays(int depth) {
    Stream s;
    s.Header(1);
    for (int i = 0; i < depth; ++i) s.ArraySingleObject(100 + i, 1);
    s.Null();
    return s.End();
}

// The slots are filled by single null records rather than by one run, since it is the number of
// records that must pass the limit: 1,200,000 against 1,048,576.
Bytes ManyRecords() {
    constexpr int32_t kSlots = 1'200'000;
    Stream s;
    s.Header(1).ArraySingleObject(1, kSlots);
    Bytes out = s;
    out.insert(out.end(), kSlots, 10);  // ObjectNull, one slot each
    out.push_back(11);
    return out;
}

// Apart from the tested defect, the streams are kept as regular as the case allows, so that the
// expected cause is the first one the reader meets. When adding a case, check that no earlier rule
// refuses it.
std::vector<RejectCase> Cases() {
    std::vector<RejectCase> c;
    // framing
    c.push_back({"Empty", {}, "header record at offset 0 runs past the end"});
    c.push_back({"NoHeader", Stream().Library(2).End(), "not a header"});
    // The header is spelled out because Header() always writes version 1.0.
    c.push_back({"WrongVersion", Stream().U8(0).I32(1).I32(-1).I32(2).I32(0).End(), "format version 2.0"});
    c.push_back({"SecondHeader", Stream().Header().Header().End(), "second header"});
    c.push_back({"NoMessageEnd", ValidUpToEnd(), "without a message end"});
    // The extra 0 is also the header's record type, but nothing may follow the message end,
    // whatever it looks like.
    c.push_back({"TrailingBytes", ValidUpToEnd().End().U8(0), "data after the message end"});
    // record and type values
    c.push_back({"UnknownRecordType", Stream().Header().U8(19).End(), "unknown record type 19"});
    c.push_back({"MethodCall", Stream().Header().U8(21).End(), "remote method record"});
    c.push_back({"NullAtTopLevel", Stream().Header().Null().End(), "cannot stand at the top level"});
    // References and nulls fill a member or an array slot. Between top-level records there is
    // nothing for them to fill.
    c.push_back({"ReferenceAtTopLevel", Stream().Header().Ref(1).End(), "cannot stand at the top level"});
    c.push_back({"UnknownBinaryType",
                 Stream()
                     .Header()
                     .Library(2)
                     .ClassWithMembersAndTypes(1, kGameDataClass, {{"coins", 8, {}}}, 2)
                     .End(),
                 "unknown binary type 8"});
    // The bytes stop after the library id, with no member values or message end, so the refusal
    // has to come from the type code. The next two cases are cut the same way.
    c.push_back({"UnusedPrimitiveType",
                 Stream().Header().Library(2).ClassWithMembersAndTypes(1, kGameDataClass,
                                                                       {PrimitiveMember("coins", 4)}, 2),
                 "unknown primitive type 4"});
    c.push_back({"PrimitiveTypeOutOfRange",
                 Stream().Header().Library(2).ClassWithMembersAndTypes(1, kGameDataClass,
                                                                       {PrimitiveMember("coins", 19)}, 2),
                 "unknown primitive type 19"});
    c.push_back({"NullPrimitiveType",
                 Stream().Header().Library(2).ClassWithMembersAndTypes(1, kGameDataClass,
                                                                       {PrimitiveMember("coins", 17)}, 2),
                 "primitive type 17"});
    // A general array record written by hand: id 4, array type 6, rank 1, length 0, item type
    // string.
    c.push_back({"UnknownBinaryArrayType",
                 RecordPrefix(0, 0, 0, 0).U8(7).I32(4).U8(6).I32(1).I32(0).U8(1).End(),
                 "unknown binary array type 6"});
    c.push_back({"ClassInsideStringArray", RecordPrefix(0, 0, 1, 1).ArraySingleString(4, 1).List(9).End(),
                 "an item of a string array"});
    // ids and references
    c.push_back({"DuplicateObjectId",
                 RecordPrefix(0, 0, 2, 2).ArraySingleString(4, 2).String(5, "a").String(5, "b").End(),
                 "object id 5 at offset"});
    {
        // The repeat comes after the id table has grown several times.
        Stream s = RecordPrefix(0, 0, 0, 0).ArraySingleString(4, 1000);
        // The ids are 4099 apart, and 100 + 500 * 4099 gives 2049600. These 999 strings leave one
        // slot free for the repeat.
        for (int32_t i = 0; i < 999; ++i) s.String(100 + i * 4099, "x");  // 2049600 is the 501st
        // Fills the thousandth slot, so the array is complete and the repeated id is the one thing
        // wrong.
        c.push_back({"DuplicateIdAmongMany", s.String(2049600, "y").End(), "object id 2049600 at offset"});
    }
    c.push_back(
        {"DuplicateLibraryId", Stream().Header().Library(2).Library(2, "Other").End(), "declared twice"});
    // No library record precedes the class that refers to library 2.
    c.push_back({"UndeclaredLibrary", Stream().Header().GameData(1, 2).I32(0).I32(0).Null().End(),
                 "names library 2"});
    c.push_back({"MissingRoot", Stream().Header(9).Library(2).GameData().I32(0).I32(0).Null().End(),
                 "root object 9 is not in the stream"});
    // Forward references are legal, as the enemy member points to list 3 before it appears, so a
    // missing target can be known only after the later records are read.
    c.push_back({"UnresolvedReference", RecordPrefix(0, 0, 1, 1).ArraySingleString(4, 1).Ref(99).End(),
                 "points to object 99"});
    c.push_back(
        {"ReferenceToZero", RecordPrefix(0, 0, 1, 1).ArraySingleString(4, 1).Ref(0).End(), "not positive"});
    // This record borrows its member layout from object 50. With no such object, the reader cannot
    // tell how many bytes of values follow.
    c.push_back(
        {"UnknownMetadata", Stream().Header().ClassWithId(1, 50).End(), "no earlier class record defines"});
    // sizes
    c.push_back({"NullRunLongerThanArray",
                 RecordPrefix(0, 0, 1, 1).ArraySingleString(4, 3).String(5, "a").Nulls256(3).End(),
                 "null run of 3"});
    c.push_back({"HugeNullRun", RecordPrefix(0, 0, 0, 0).ArraySingleString(4, 3).Nulls(0x7FFFFFFF).End(),
                 "null run of 2147483647"});
    // A run of zero would use up a record without filling a slot.
    c.push_back(
        {"EmptyNullMultiple", RecordPrefix(0, 0, 0, 0).ArraySingleString(4, 1).Nulls(0).End(), "count 0"});
    c.push_back({"NegativeNullMultiple", RecordPrefix(0, 0, 0, 0).ArraySingleString(4, 1).Nulls(-4).End(),
                 "count -4"});
    c.push_back({"NegativeArrayLength", RecordPrefix(0, 0, 0, 0).ArraySingleString(4, -1).End(),
                 "negative length -1"});
    // The message end stands where the first item is due, so the error names record type 11.
    // Reaching that point must not depend on allocating 2147483647 slots first.
    c.push_back({"HugeArrayWithoutItems", RecordPrefix(0, 0, 0, 0).ArraySingleString(4, 0x7FFFFFFF).End(),
                 "record type 11"});
    // Items of primitive type 9 take 8 bytes, so the claim is 17179869176 bytes. That does not fit
    // in 32 bits, and a wrapped product could pass a check against the bytes left.
    c.push_back(
        {"HugePrimitiveArray", Stream().Header().U8(15).I32(1).I32(0x7FFFFFFF).U8(9).End(), "past the end"});
    // Two dimensions of 65536 make 2^32 slots, which wraps to 0 in 32-bit arithmetic and would
    // look like an empty array.
    c.push_back({"TooManyArraySlots",
                 RecordPrefix(0, 0, 0, 0).U8(7).I32(4).U8(2).I32(2).I32(65536).I32(65536).U8(1).End(),
                 "more than 2^31-1 slots"});
    // The rank promises 2147483647 lengths, but a single byte remains.
    c.push_back(
        {"HugeRank", RecordPrefix(0, 0, 0, 0).U8(7).I32(4).U8(2).I32(0x7FFFFFFF).End(), "past the end"});
    // The class record is written by hand here and in the next case because the builder takes the
    // count from the member list, which cannot be negative or untrue.
    c.push_back({"NegativeMemberCount",
                 Stream().Header().Library(2).U8(5).I32(1).Str(kGameDataClass).I32(-1).End(),
                 "negative member count"});
    c.push_back({"HugeMemberCount",
                 Stream().Header().Library(2).U8(5).I32(1).Str(kGameDataClass).I32(0x7FFFFFFF).End(),
                 "past the end"});
    // Five groups of seven bits: four full ones give 28 set bits and 0x0F adds four more, so the
    // length reads as 4294967295.
    c.push_back({"LengthPrefixTooLarge",
                 RecordPrefix(0, 0, 1, 1)
                     .ArraySingleString(4, 1)
                     .U8(6)
                     .I32(5)
                     .Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})
                     .End(),
                 "length prefix above 2^31-1"});
    // FF 7F decodes to 127 + 127 * 128 = 16383. The three bytes left are a, b and the message end.
    c.push_back(
        {"StringLongerThanStream",
         RecordPrefix(0, 0, 1, 1).ArraySingleString(4, 1).U8(6).I32(5).Raw({0xFF, 0x7F, 'a', 'b'}).End(),
         "claims 16383 bytes, 3 remain"});
    c.push_back({"NestedTooDeep", NestedArrays(100), "nested more than 64 deep"});
    c.push_back({"TooManyRecords", ManyRecords(), "more than 1048576 records"});
    // text
    c.push_back({"BadUtf8Sequence", BadIdStream("ba\xC3\x28"), "not valid UTF-8"});
    // C0 80 spells U+0000 in two bytes where one is enough.
    c.push_back({"OverlongUtf8", BadIdStream("\xC0\x80"), "not valid UTF-8"});
    // ED A0 80 would decode to U+D800, a UTF-16 surrogate, which UTF-8 may not carry.
    c.push_back({"Utf8Surrogate", BadIdStream("\xED\xA0\x80"), "not valid UTF-8"});
    // F4 90 80 80 would decode to U+110000, one past the last code point.
    c.push_back({"Utf8AboveUnicode", BadIdStream("\xF4\x90\x80\x80"), "not valid UTF-8"});
    // E2 opens a three-byte sequence, but the string's length ends after two. The check must stop
    // at that length and not borrow the byte that follows in the stream.
    c.push_back({"Utf8CutShort", BadIdStream("ab\xE2\x82"), "not valid UTF-8"});
    // F1 is a complete letter in Latin-1, but in UTF-8 it opens a four-byte sequence.
    c.push_back({"Latin1Id", BadIdStream("vampiro-\xF1"), "not valid UTF-8"});
    // The escape ends at FF because L is not a hex digit.
    c.push_back({"BadUtf8InClassName",
                 Stream().Header().Library(2).ClassWithMembersAndTypes(1, "Save\xFFLoad", {}, 2).End(),
                 "class name at offset"});
    // the record's shape
    c.push_back({"RootIsOtherClass",
                 Stream().Header().Library(2).ClassWithMembersAndTypes(1, "SaveLoad+Settings", {}, 2).End(),
                 "is class \"SaveLoad+Settings\", not SaveLoad+GameData"});
    c.push_back(
        {"RootIsString", Stream().Header().String(1, "x").End(), "is a string, not SaveLoad+GameData"});
    c.push_back(
        {"MissingCoins",
         Stream()
             .Header()
             .Library(2)
             .ClassWithMembersAndTypes(1, kGameDataClass, {Int32Member("random"), ListMember("enemy")}, 2)
             .I32(0)
             .Null()
             .End(),
         "has no member coins"});
    // Eight zero bytes match the declared type 9, so the framing holds and the member's type is
    // what gets refused.
    c.push_back({"CoinsNotInt32",
                 Stream()
                     .Header()
                     .Library(2)
                     .ClassWithMembersAndTypes(
                         1, kGameDataClass,
                         {PrimitiveMember("coins", 9), Int32Member("random"), ListMember("enemy")}, 2)
                     .Raw(Bytes(8, 0))
                     .I32(0)
                     .Null()
                     .End(),
                 "member coins of SaveLoad+GameData at offset"});
    // The two values differ, 0 and 1, so accepting the record would mean silently choosing one of
    // them.
    c.push_back(
        {"MemberListedTwice",
         Stream()
             .Header()
             .Library(2)
             .ClassWithMembersAndTypes(
                 1, kGameDataClass,
                 {Int32Member("coins"), Int32Member("coins"), Int32Member("random"), ListMember("enemy")}, 2)
             .I32(0)
             .I32(1)
             .I32(0)
             .Null()
             .End(),
         "lists member coins twice"});
    // This record form carries no member types, so the size of the value of a is unknown for a
    // class the reader has no layout for.
    c.push_back({"UntypedForeignClass",
                 Stream().Header().Library(2).ClassWithMembers(1, "Foo", {"a"}, 2).I32(0).End(),
                 "\"Foo\" at offset"});
    // The line feed must come out as the four characters \x0A, which keeps text from the stream
    // from breaking the error message into lines.
    c.push_back({"ControlCharactersInName",
                 Stream().Header().Library(2).ClassWithMembers(1, "Foo\nBar", {"a"}, 2).I32(0).End(),
                 "\"Foo\\x0ABar\" at offset"});
    c.push_back(
        {"UntypedUnknownMember",
         Stream().Header().Library(2).ClassWithMembers(1, kGameDataClass, {"coins", "lives"}, 2).End(),
         "unknown member \"lives\""});
    c.push_back({"EnemyIsAString", Stream().Header().Library(2).GameData().I32(0).I32(0).String(3, "x").End(),
                 "member enemy at offset"});
    c.push_back(
        {"EnemyIsOtherList",
         Stream()
             .Header()
             .Library(2)
             .GameData()
             .I32(0)
             .I32(0)
             .SystemClassWithMembersAndTypes(3, "System.Collections.Generic.List`1[[System.Int32, mscorlib]]",
                                             {Int32Member("_size")})
             .I32(0)
             .End(),
         "is not a List<string>"});
    c.push_back({"ItemsNotAStringArray", RecordPrefix(0, 0, 0, 0).ArraySingleObject(4, 0).End(),
                 "_items of the enemy list"});
    // Built without RecordPrefix, which always points _items at object 4.
    c.push_back(
        {"ItemsNull",
         Stream().Header().Library(2).GameData().I32(0).I32(0).Ref(3).List().Null().I32(0).I32(0).End(),
         "is not a string array"});
    // A 1 by 1 array of strings has one slot like a plain array would, but its rank of 2 rules it
    // out.
    c.push_back({"ItemsTwoDimensional",
                 RecordPrefix(0, 0, 0, 0).U8(7).I32(4).U8(2).I32(2).I32(1).I32(1).U8(1).Null().End(),
                 "is not a string array"});
    c.push_back({"SizeAboveSlots",
                 RecordPrefix(0, 0, 3, 0).ArraySingleString(4, 2).String(5, "a").String(6, "b").End(),
                 "_size 3 but only 2 slots"});
    c.push_back(
        {"NegativeSize", RecordPrefix(0, 0, -1, 0).ArraySingleString(4, 0).End(), "negative _size -1"});
    // Nulls are fine in spare slots, as in the base stream. Here _size 2 covers slots 0 and 1, and
    // slot 1 is null.
    c.push_back({"NullWithinSize",
                 RecordPrefix(0, 0, 2, 0).ArraySingleString(4, 3).String(5, "a").Nulls256(2).End(),
                 "slot 1 of the enemy list is null"});
    // One string and 2147483646 nulls exactly fill the 2147483647 slots and match _size, so the
    // counts agree and the null in slot 1 is the first thing wrong.
    c.push_back({"HugeSizeOverNullSlots",  // must not reserve room for two billion ids
                 RecordPrefix(0, 0, 0x7FFFFFFF, 0)
                     .ArraySingleString(4, 0x7FFFFFFF)
                     .String(5, "a")
                     .Nulls(0x7FFFFFFE)
                     .End(),
                 "slot 1 of the enemy list is null"});
    // The reference resolves, but to the list itself rather than to a string.
    c.push_back({"SlotIsNotAString", RecordPrefix(0, 0, 1, 0).ArraySingleString(4, 1).Ref(3).End(),
                 "slot 0 of the enemy list at offset"});
    return c;
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so keep
// to that when naming a case.
INSTANTIATE_TEST_SUITE_P(MalformedStreams, NrbfRejects, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
