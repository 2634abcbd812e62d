/*
 * Serializes a GameData into a binary object stream held in a byte vector. The records go out in
 * one fixed order: header, library, root object, string list, the list's backing array, end
 * marker. Objects point to each other by id, so the root names the list and the list names its
 * array before either has been written. The Out helper appends every byte, and the constants below
 * keep the ids distinct.
 */
#include "codec/NrbfWriter.h"

#include <algorithm>
#include <string_view>

#include "codec/NrbfRecords.h"

namespace dl::codec {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

class Out {
public:
    // Clearing drops old contents but keeps the vector's allocation, so a caller can reuse one
    // buffer across saves.
    explicit Out(std::vector<uint8_t>& bytes) : bytes_(bytes) { bytes_.clear(); }
    void Record(RecordType t) { U8(static_cast<uint8_t>(t)); }
    void U8(uint8_t v) { bytes_.push_back(v); }
    void I32(int32_t v) {
        // Shifting the unsigned form gives little-endian bytes on any host; -1 becomes FF FF FF
        // FF.
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    // The prefix counts bytes, not characters. A length of 300 is written as AC 02: the low seven
    // bits (2C) with the high bit set, then 300 >> 7 = 2.
    void Str(std::string_view s) {
        // 7 bits per byte, low bits first, high bit set on all but the last.
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            bytes_.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        bytes_.push_back(static_cast<uint8_t>(n));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    void Type(BinaryType t) { U8(static_cast<uint8_t>(t)); }
    void Prim(PrimitiveType t) { U8(static_cast<uint8_t>(t)); }

private:
    std::vector<uint8_t>& bytes_;
};

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kListId = 3;
constexpr int32_t kItemsId = 4;
constexpr int32_t kFirstStringId = 5;

}  // namespace

int32_t GrownListCapacity(int32_t count) {
    if (count <= 0) return 0;
    // A list's array starts at 4 slots and doubles, capped at the runtime's
    // largest array length.
    constexpr int64_t kMaxArrayLength = 0x7FEFFFFF;
    // Held in 64 bits because doubling past 2^30 would overflow int32_t. A count of 5 gives 8; the
    // final max keeps the result from falling below count.
    int64_t cap = 4;
    while (cap < count) cap *= 2;
    return static_cast<int32_t>(std::max<int64_t>(std::min(cap, kMaxArrayLength), count));
}

std::vector<uint8_t> WriteSaveRecord(const GameData& record) {
    std::vector<uint8_t> bytes;
    WriteSaveRecord(record, bytes);
    return bytes;
}

void WriteSaveRecord(const GameData& record, std::vector<uint8_t>& bytes) {
    const auto count = static_cast<int32_t>(record.enemy.size());
    // A stored capacity that can hold the strings is kept, so unused slots survive; a smaller one
    // is recomputed.
    const int32_t capacity = record.capacity >= count ? record.capacity : GrownListCapacity(count);

    Out out(bytes);
    out.Record(RecordType::SerializedStreamHeader);
    out.I32(kRootId);
    out.I32(-1);  // no remoting headers
    out.I32(1);
    out.I32(0);

    out.Record(RecordType::BinaryLibrary);
    out.I32(kLibraryId);
    out.Str(nrbf::kGameLibrary);

    out.Record(RecordType::ClassWithMembersAndTypes);
    out.I32(kRootId);
    out.Str(nrbf::kGameDataClass);
    out.I32(3);
    out.Str("coins");
    out.Str("random");
    out.Str("enemy");
    out.Type(BinaryType::Primitive);
    out.Type(BinaryType::Primitive);
    out.Type(BinaryType::SystemClass);
    out.Prim(PrimitiveType::Int32);
    out.Prim(PrimitiveType::Int32);
    out.Str(nrbf::kStringListClass);
    out.I32(kLibraryId);
    out.I32(record.coins);
    out.I32(record.random);
    out.Record(RecordType::MemberReference);
    out.I32(kListId);

    out.Record(RecordType::SystemClassWithMembersAndTypes);
    out.I32(kListId);
    out.Str(nrbf::kStringListClass);
    out.I32(3);
    out.Str("_items");
    out.Str("_size");
    out.Str("_version");
    out.Type(BinaryType::StringArray);
    out.Type(BinaryType::Primitive);
    out.Type(BinaryType::Primitive);
    out.Prim(PrimitiveType::Int32);
    out.Prim(PrimitiveType::Int32);
    out.Record(RecordType::MemberReference);
    out.I32(kItemsId);
    out.I32(count);
    out.I32(record.version);

    out.Record(RecordType::ArraySingleString);
    out.I32(kItemsId);
    out.I32(capacity);
    // Each string takes a fresh id, even when its text repeats an earlier one.
    int32_t id = kFirstStringId;
    for (const auto& s : record.enemy) {
        out.Record(RecordType::BinaryObjectString);
        out.I32(id++);
        out.Str(s);
    }
    // Unused slots must still be accounted for, since the array declared capacity elements. With 5
    // strings and capacity 8, the three nulls become one record with count byte 3; from 256 the
    // count no longer fits a byte.
    const int32_t nulls = capacity - count;
    if (nulls == 1) {
        out.Record(RecordType::ObjectNull);
    } else if (nulls >= 2 && nulls < 256) {
        out.Record(RecordType::ObjectNullMultiple256);
        out.U8(static_cast<uint8_t>(nulls));
    } else if (nulls >= 256) {
        out.Record(RecordType::ObjectNullMultiple);
        out.I32(nulls);
    }

    out.Record(RecordType::MessageEnd);
}

}  // namespace dl::codec
