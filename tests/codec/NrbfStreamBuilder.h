/*
 * Appends records to a growing byte buffer through chained calls, so the order of calls is the
 * order of bytes. Member values describe class layouts, and Stream turns them into class records
 * whose values the caller must then append in the same order. Nothing is checked: counts, ids and
 * lengths go out as given, which lets tests state contradictions. RecordPrefix combines these
 * pieces into the common start of a save record.
 */
#pragma once

// Hand-assembles binary object streams record by record, so tests can state
// streams that our own writer would never produce.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codec/NrbfRecords.h"

namespace nrbf_test {

using Bytes = std::vector<uint8_t>;

// A member of a class record that carries member types.
struct Member {
    std::string name;
    uint8_t binaryType;
    Bytes typeInfo;  // the additional type info for this member, already encoded
};

// Writes the byte length in groups of seven bits, lowest first, with the high bit set while more
// follow. A length of 128 gives 80 01, 16383 gives FF 7F, and an empty string gives a single 00.
inline Bytes LengthPrefixed(std::string_view s) {
    Bytes out;
    auto n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
        // The cast keeps the low eight bits, and the next line drops the seven already written.
        out.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

// Binary type 0 means primitive, and its type info is one byte naming which: 8 is Int32.
inline Member Int32Member(std::string name) {
    return {std::move(name), 0, {8}};
}
inline Member PrimitiveMember(std::string name, uint8_t primitiveType) {
    return {std::move(name), 0, {primitiveType}};
}
inline Member StringMember(std::string name) {
    return {std::move(name), 1, {}};
}
inline Member ObjectMember(std::string name) {
    return {std::move(name), 2, {}};
}
inline Member StringArrayMember(std::string name) {
    return {std::move(name), 6, {}};
}
// Binary type 3 is a system class, whose type info is the class name as a length-prefixed string.
inline Member ListMember(std::string name, std::string_view type = dl::codec::nrbf::kStringListClass) {
    return {std::move(name), 3, LengthPrefixed(type)};
}

// The appending methods return the same object, so a chain that starts from a temporary must be
// copied into a Stream or Bytes before the statement ends.
class Stream {
public:
    Stream& U8(uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    Stream& I32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        // Little-endian, low byte first: 2 becomes 02 00 00 00. Going through unsigned makes -1
        // come out as four FF bytes.
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    Stream& Str(std::string_view s) { return Raw(LengthPrefixed(s)); }
    Stream& Raw(const Bytes& b) {
        bytes_.insert(bytes_.end(), b.begin(), b.end());
        return *this;
    }

    // After the root id come the header id -1 and version 1.0. Other versions have to be written
    // by hand.
    Stream& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Stream& Library(int32_t id, std::string_view name = dl::codec::nrbf::kGameLibrary) {
        return U8(12).I32(id).Str(name);
    }
    Stream& End() { return U8(11); }

    // Writes the layout alone. The member values must follow directly, one for each member.
    Stream& ClassWithMembersAndTypes(int32_t id, std::string_view name, const std::vector<Member>& members,
                                     int32_t library) {
        return U8(5).ClassInfo(id, name, members).MemberTypes(members).I32(library);
    }
    Stream& SystemClassWithMembersAndTypes(int32_t id, std::string_view name,
                                           const std::vector<Member>& members) {
        return U8(4).ClassInfo(id, name, members).MemberTypes(members);
    }
    // Carries no member types, so a reader has to know them from elsewhere.
    Stream& ClassWithMembers(int32_t id, std::string_view name, const std::vector<std::string>& names,
                             int32_t library) {
        return U8(3).ClassInfo(id, name, Untyped(names)).I32(library);
    }
    Stream& SystemClassWithMembers(int32_t id, std::string_view name, const std::vector<std::string>& names) {
        return U8(2).ClassInfo(id, name, Untyped(names));
    }
    // Reuses the layout of the earlier object metadataId, so just the values follow.
    Stream& ClassWithId(int32_t id, int32_t metadataId) { return U8(1).I32(id).I32(metadataId); }

    // The record's and the list's usual shapes, as a real writer lays them out.
    Stream& GameData(int32_t id = 1, int32_t library = 2) {
        return ClassWithMembersAndTypes(id, dl::codec::nrbf::kGameDataClass,
                                        {Int32Member("coins"), Int32Member("random"), ListMember("enemy")},
                                        library);
    }
    Stream& List(int32_t id = 3, std::string_view type = dl::codec::nrbf::kStringListClass) {
        return SystemClassWithMembersAndTypes(
            id, type, {StringArrayMember("_items"), Int32Member("_size"), Int32Member("_version")});
    }

    Stream& ArraySingleString(int32_t id, int32_t length) { return U8(17).I32(id).I32(length); }
    Stream& ArraySingleObject(int32_t id, int32_t length) { return U8(16).I32(id).I32(length); }
    Stream& String(int32_t id, std::string_view s) { return U8(6).I32(id).Str(s); }
    Stream& Ref(int32_t id) { return U8(9).I32(id); }
    Stream& Null() { return U8(10); }
    Stream& Nulls256(uint8_t n) { return U8(13).U8(n); }
    Stream& Nulls(int32_t n) { return U8(14).I32(n); }
    // The first 8 is the record type, the second the primitive type Int32.
    Stream& TypedInt32(int32_t v) { return U8(8).U8(8).I32(v); }

    const Bytes& bytes() const { return bytes_; }
    // Lets a finished chain be passed or returned as Bytes. It yields a reference, so the bytes
    // outlive a temporary Stream only if they are copied.
    operator const Bytes&() const { return bytes_; }

private:
    // The type fields are placeholders that never reach the stream, because the untyped records
    // skip MemberTypes.
    static std::vector<Member> Untyped(const std::vector<std::string>& names) {
        std::vector<Member> members;
        for (const auto& n : names) members.push_back({n, 0, {}});
        return members;
    }
    Stream& ClassInfo(int32_t id, std::string_view name, const std::vector<Member>& members) {
        // The count comes from the list, so it always agrees with the names that follow.
        I32(id).Str(name).I32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) Str(m.name);
        return *this;
    }
    Stream& MemberTypes(const std::vector<Member>& members) {
        // Type codes for all members come first, then all the type infos. Joining the two loops
        // would interleave them and shift everything after the first member.
        for (const auto& m : members) U8(m.binaryType);
        for (const auto& m : members) Raw(m.typeInfo);
        return *this;
    }

    Bytes bytes_;
};

// Everything up to and including the list's member values, as our writer and a
// real one lay it out: record 1, list 3, items array 4 to follow.
inline Stream RecordPrefix(int32_t coins, int32_t random, int32_t size, int32_t version = 0) {
    Stream s;
    // Values follow the order in which the members were declared. The enemy list and its items are
    // forward references to objects 3 and 4, so the caller has to supply object 4 next for the
    // stream to be complete.
    s.Header().Library(2).GameData().I32(coins).I32(random).Ref(3).List().Ref(4).I32(size).I32(version);
    return s;
}

}  // namespace nrbf_test
