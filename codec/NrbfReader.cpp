/*
 * Parses a .NET binary serialization stream into a GameData without creating any type the stream
 * names. The records are first read in stream order into flat tables of objects, classes, strings
 * and arrays; next the references are checked against the ids seen; then the root record is picked
 * out and its fields are copied to the result. That order is needed because a reference may point
 * to an object further on. Errors are thrown from any depth and become a failed Result at the one
 * public function.
 */
#include "codec/NrbfReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codec/IdTable.h"
#include "codec/NrbfRecords.h"

namespace dl::codec {
namespace {

using nrbf::BinaryArrayType;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Inline objects recurse; a hostile stream must not be able to blow the stack.
constexpr int kMaxDepth = 64;
// Records plus member names: caps what a small hostile stream can make us hold.
constexpr size_t kMaxItems = size_t{1} << 20;
// What a parse of a save record takes, held on the stack; only larger streams go to the heap.
constexpr size_t kArenaBytes = 12 * 1024;

// Each one made needs the parser's arena passed in; a default-constructed one would allocate from
// the default memory resource instead.
template <class T>
using Vec = std::pmr::vector<T>;

// The one exception type the parser throws itself. Others, such as std::bad_alloc, are not
// converted and reach the caller of ReadSaveRecord.
struct Failure {
    std::string message;
};

[[noreturn]] void Fail(std::string message) {
    throw Failure{"nrbf: " + std::move(message)};
}

std::string At(size_t offset) {
    return "at offset " + std::to_string(offset);
}

// A name from the stream, cut short and kept on one line for an error message.
std::string Quote(std::string_view s) {
    constexpr size_t kShown = 80;
    std::string out = "\"";
    for (char c : s.substr(0, kShown)) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + (s.size() > kShown ? "...\"" : "\"");
}

// Ids and names are ASCII, which is valid UTF-8: one test for the lot, no branch per byte.
bool IsAscii(std::span<const uint8_t> s) {
    // The bytes are ORed together and the top bit of every byte lane is tested once at the end, so
    // byte order does not matter. Tail bytes land in the lowest lane, which the same mask covers.
    // memcpy is used because the data may not be aligned for a 64-bit load.
    uint64_t high = 0;
    size_t i = 0;
    for (uint64_t w; i + 8 <= s.size(); i += 8) {
        std::memcpy(&w, s.data() + i, 8);
        high |= w;
    }
    for (; i < s.size(); ++i) high |= s[i];
    return (high & 0x8080808080808080u) == 0;
}

// The lead byte gives the length and, for four leads, a narrower range for the second byte. E0 80
// 80 would be an overlong U+0000 and ED A0 80 the surrogate U+D800; both fail at their second
// byte. An empty span is valid.
bool IsValidUtf8(std::span<const uint8_t> s) {
    size_t i = 0;
    while (i < s.size()) {
        uint8_t c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t extra;
        uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        // 0x80 to 0xBF cannot lead a character, and 0xC0 and 0xC1 could only start overlong forms,
        // so all of these fall through to the last branch.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) lo = 0xA0;  // overlong
            if (c == 0xED) hi = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) lo = 0x90;  // overlong
            if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        // The character needs extra + 1 bytes counted from i, so with `extra` or fewer left it is
        // cut off. This must come before the second byte is read.
        if (s.size() - i <= extra) return false;
        if (s[i + 1] < lo || s[i + 1] > hi) return false;
        for (size_t k = 2; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

// `prim` has a meaning for Primitive and PrimitiveArray; for the other types it stays Null.
struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType prim = PrimitiveType::Null;
};

// Names are views into the stream, which outlives the parse.
struct ClassMeta {
    explicit ClassMeta(std::pmr::memory_resource* arena) : members(arena), types(arena) {}
    std::string_view name;
    // Runs in parallel with `types`: types[i] tells how the value of members[i] is written in the
    // stream.
    Vec<std::string_view> members;
    Vec<MemberType> types;
    bool ours = false;  // the record or its list: member values are kept
};

enum class ValueKind : uint8_t { Null, Primitive, Object, Reference };

// A member value or an array item. `kind` tells which of `number`, `object` and `ref` is in use.
// Single and Double leave their raw bits in `number`, while Char and Decimal are checked and leave
// it 0. `offset` is where the value starts, for error messages.
struct Value {
    ValueKind kind = ValueKind::Null;
    PrimitiveType prim = PrimitiveType::Null;
    int64_t number = 0;   // integral primitives
    uint32_t object = 0;  // Object: index into objects_
    int32_t ref = 0;      // Reference: object id
    size_t offset = 0;
};

enum class ObjectKind : uint8_t { Class, String, Array, PrimitiveArray };

// An entry for each string, array and class instance, in the order they are registered. For a
// PrimitiveArray `index` is 0 and means nothing, since its items are skipped.
struct Object {
    ObjectKind kind;
    int32_t id;
    size_t offset;
    uint32_t index;  // into classes_, strings_ or arrays_
};

// values[i] belongs to members[i] of the class at `meta`. It stays empty until the last member has
// been read.
struct ClassData {
    uint32_t meta = 0;
    Vec<Value> values;  // only for our own classes
};

// For arrays other than a string[] the items are parsed and dropped, so `length` is all that is
// kept.
struct ArrayData {
    explicit ArrayData(std::pmr::memory_resource* arena) : slots(arena) {}
    int64_t length = 0;
    bool isStringArray = false;            // one-dimensional, zero-based string[]
    Vec<std::pair<int64_t, Value>> slots;  // non-null slots of a string[], ascending
};

// Made for one Run over one input, which must outlive it because names and strings are views of
// that input. Tables refer to one another by index and not by pointer, since nested records make
// them grow while outer ones are still being read.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> in) : in_(in) {
        // Room for a record with a few dozen ids at once, so the first ones do not regrow them.
        objects_.reserve(48);
        strings_.reserve(32);
    }

    GameData Run() {
        ReadHeader();
        ReadTopLevel();
        if (pos_ != in_.size()) {
            Fail("data after the message end " + At(pos_) + " (" + std::to_string(in_.size() - pos_) +
                 " bytes)");
        }
        // Must come before Extract: Resolve dereferences the lookup of a reference's id without
        // testing it for null.
        CheckReferences();
        return Extract();
    }

private:
    // ---- bytes ----

    size_t Remaining() const { return in_.size() - pos_; }

    // The checks on every byte read stay small enough to inline; their messages are built apart.
    void Need(size_t n, const char* what) {
        // pos_ never passes the end of the input, so Remaining cannot wrap. Keep it so by checking
        // before each advance.
        if (Remaining() < n) [[unlikely]]
            FailPastEnd(what);
    }

    [[noreturn, gnu::cold, gnu::noinline]] void FailPastEnd(const char* what) const {
        Fail(std::string(what) + " " + At(pos_) + " runs past the end of the stream");
    }

    uint8_t U8(const char* what) {
        Need(1, what);
        return in_[pos_++];
    }

    // Little-endian, built byte by byte so that neither host byte order nor alignment matters: 2C
    // 01 00 00 gives 300.
    int32_t I32(const char* what) {
        Need(4, what);
        uint32_t v = uint32_t{in_[pos_]} | uint32_t{in_[pos_ + 1]} << 8 | uint32_t{in_[pos_ + 2]} << 16 |
                     uint32_t{in_[pos_ + 3]} << 24;
        pos_ += 4;
        return static_cast<int32_t>(v);
    }

    // Takes sizes up to 8 and does not extend the sign; callers reading a narrower signed type
    // cast the result down. FE FF gives 65534 here and -2 after ReadPrimitive's int16_t cast.
    int64_t Fixed(size_t size, const char* what) {
        Need(size, what);
        uint64_t v = 0;
        for (size_t i = 0; i < size; ++i) v |= uint64_t{in_[pos_ + i]} << (8 * i);
        pos_ += size;
        return static_cast<int64_t>(v);
    }

    std::string_view Str(const char* what) {
        // The start of the length prefix, kept so that messages point at the string as a whole and
        // not at its text.
        const size_t at = pos_;
        uint32_t len = 0;
        if (pos_ < in_.size() && in_[pos_] < 0x80) {
            len = in_[pos_++];  // every name and id of a save record has a one-byte length
        } else {
            // Also taken when no byte is left: the first read in LengthPrefix then fails with the
            // usual message.
            len = LengthPrefix(what, at);
        }
        if (Remaining() < len) [[unlikely]]
            FailStringPastEnd(what, at, len);
        auto bytes = in_.subspan(pos_, len);
        if (!IsAscii(bytes) && !IsValidUtf8(bytes)) [[unlikely]]
            FailNotUtf8(what, at);
        pos_ += len;
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    [[noreturn, gnu::cold, gnu::noinline]] void FailStringPastEnd(const char* what, size_t at,
                                                                  uint32_t len) const {
        Fail(std::string(what) + " " + At(at) + " runs past the end of the stream (claims " +
             std::to_string(len) + " bytes, " + std::to_string(Remaining()) + " remain)");
    }

    [[noreturn, gnu::cold, gnu::noinline]] static void FailNotUtf8(const char* what, size_t at) {
        Fail(std::string(what) + " " + At(at) + " is not valid UTF-8");
    }

    // Seven bits a byte, lowest first, with the top bit set while more follow: AC 02 gives 44 + (2
    // << 7) = 300. Forms longer than needed, such as 80 00 for zero, are accepted.
    uint32_t LengthPrefix(const char* what, size_t at) {
        uint32_t len = 0;
        for (int i = 0;; ++i) {
            uint8_t b = U8(what);
            // Four bytes give 28 bits, so the fifth may add three more. The limit of 0x07 also
            // refuses a continuation bit there, which is what ends the loop.
            if (i == 4 && b > 0x07)
                Fail(std::string(what) + " " + At(at) + " has a length prefix above 2^31-1");
            len |= uint32_t{b & 0x7Fu} << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        return len;
    }

    // Charged for records, member names and kept member values. A null run costs one however many
    // slots it covers, as it stores nothing.
    void Spend(size_t at) {
        if (++items_ > kMaxItems) [[unlikely]]
            FailTooMany(at);
    }

    [[noreturn, gnu::cold, gnu::noinline]] static void FailTooMany(size_t at) {
        Fail("more than " + std::to_string(kMaxItems) + " records and members by offset " +
             std::to_string(at) + "; not a save record");
    }

    // ---- enumerations ----

    RecordType ReadRecordType(size_t& at) {
        // The caller gets the offset of the type byte itself, which its messages and the object
        // tables then use.
        at = pos_;
        uint8_t t = U8("record type");
        Spend(at);
        if (t <= 17 || t == 21 || t == 22) return static_cast<RecordType>(t);
        Fail("unknown record type " + std::to_string(t) + " " + At(at));
    }

    BinaryType ReadBinaryType() {
        size_t at = pos_;
        uint8_t t = U8("member type");
        if (t > 7) Fail("unknown binary type " + std::to_string(t) + " " + At(at));
        return static_cast<BinaryType>(t);
    }

    PrimitiveType ReadPrimitiveType() {
        size_t at = pos_;
        uint8_t t = U8("primitive type");
        // 0 and 4 are not assigned to any type. 17 and 18 are Null and String, real types with no
        // primitive form, so they get a message of their own.
        if (t == 0 || t == 4 || t > 18) Fail("unknown primitive type " + std::to_string(t) + " " + At(at));
        if (t == 17 || t == 18)
            Fail("primitive type " + std::to_string(t) + " " + At(at) + " cannot hold a value");
        return static_cast<PrimitiveType>(t);
    }

    // ---- values ----

    // Values are read into their caller's slot: one returned and then copied would be read back in
    // wide loads right after its narrow field stores, which the processor cannot forward.
    void ReadPrimitive(PrimitiveType p, Value& v) {
        // The slot may still hold an earlier value, as the scratch slots of ReadClass and
        // SkipPrimitives do, so every field is reset first.
        v = Value{};
        v.kind = ValueKind::Primitive;
        v.prim = p;
        v.offset = pos_;
        switch (p) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
                v.number = U8("primitive value");
                break;
            case PrimitiveType::SByte:
                // Cast through int8_t so that 0xFF becomes -1 and not 255.
                v.number = static_cast<int8_t>(U8("primitive value"));
                break;
            case PrimitiveType::Int16:
                v.number = static_cast<int16_t>(Fixed(2, "primitive value"));
                break;
            case PrimitiveType::UInt16:
                v.number = Fixed(2, "primitive value");
                break;
            case PrimitiveType::Int32:
                v.number = static_cast<int32_t>(Fixed(4, "primitive value"));
                break;
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                v.number = Fixed(4, "primitive value");
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                v.number = Fixed(8, "primitive value");
                break;
            // A char has no length prefix, so its lead byte tells how many bytes follow. A stray
            // continuation byte is taken for a two-byte lead here and refused by the checks below.
            // The character itself is not kept.
            case PrimitiveType::Char: {
                uint8_t lead = U8("char value");
                size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
                Need(extra, "char value");
                if (!IsValidUtf8(in_.subspan(v.offset, extra + 1))) {
                    Fail("char " + At(v.offset) + " is not valid UTF-8");
                }
                pos_ += extra;
                break;
            }
            // Written as text with a length prefix; it is checked as a string and then dropped.
            case PrimitiveType::Decimal:
                Str("decimal value");
                break;
            case PrimitiveType::Null:
            case PrimitiveType::String:
                Fail("primitive type " + std::to_string(static_cast<int>(p)) + " " + At(v.offset) +
                     " cannot hold a value");
        }
    }

    // `count` must not be negative, or the cast would make it huge. Callers keep it to 2^31-1, so
    // even at 8 bytes an item the product stays below 2^34 and cannot wrap a 64-bit size_t.
    void SkipPrimitives(PrimitiveType p, int64_t count) {
        size_t size = 0;
        switch (p) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
                size = 1;
                break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                size = 2;
                break;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                size = 4;
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                size = 8;
                break;
            default:  // variable length: one at a time, each consumes input
                // Ends early on a short stream: ReadPrimitiveType lets no type through that takes
                // no bytes, so a large count runs out of input and fails.
                for (Value v; count > 0; --count) ReadPrimitive(p, v);
                return;
        }
        Need(static_cast<size_t>(count) * size, "primitive array items");
        pos_ += static_cast<size_t>(count) * size;
    }

    // Leaves `offset` alone, which ReadValueRecord has set by then.
    static void SetObject(Value& v, uint32_t object) {
        v.kind = ValueKind::Object;
        v.object = object;
    }

    Value ObjectValue(uint32_t object, size_t at) {
        Value v;
        v.kind = ValueKind::Object;
        v.object = object;
        v.offset = at;
        return v;
    }

    // One value record. A null record yields Null with `nullRun` set to the
    // number of slots it covers (a class member takes any null as one).
    void ReadValueRecord(int depth, bool stringItem, int64_t& nullRun, Value& v) {
        nullRun = 0;
        // A library record may stand ahead of the value. It is taken in and the loop goes on to
        // the next record.
        for (;;) {
            size_t at;
            RecordType t = ReadRecordType(at);
            v = Value{};
            v.offset = at;
            switch (t) {
                case RecordType::BinaryLibrary:
                    ReadLibrary(at);
                    continue;
                case RecordType::ObjectNull:
                    nullRun = 1;
                    return;
                case RecordType::ObjectNullMultiple256:
                    // A count of 0 passes here and covers no slot. The loop in ReadArrayItems
                    // still comes to an end, because the record has used up two bytes of input.
                    nullRun = U8("null count");
                    return;
                case RecordType::ObjectNullMultiple: {
                    int32_t n = I32("null count");
                    if (n < 1) Fail("null run " + At(at) + " has count " + std::to_string(n));
                    nullRun = n;
                    return;
                }
                case RecordType::MemberReference:
                    v.kind = ValueKind::Reference;
                    v.ref = I32("reference id");
                    if (v.ref <= 0)
                        Fail("reference " + At(at) + " to id " + std::to_string(v.ref) + " is not positive");
                    // Only noted for now, since the target may be defined later in the stream.
                    // CheckReferences looks it up once all records are read.
                    refs_.push_back({v.ref, at});
                    return;
                case RecordType::BinaryObjectString:
                    // ReadObjectBody can come back here through class members and array items, so
                    // each level passes a depth one higher.
                    SetObject(v, ReadObjectBody(t, at, depth + 1));
                    return;
                case RecordType::MemberPrimitiveTyped:
                    // The break leaves the switch and not the loop, and so reaches the Fail below
                    // it.
                    if (stringItem) break;
                    ReadPrimitive(ReadPrimitiveType(), v);
                    return;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    if (stringItem) break;
                    SetObject(v, ReadObjectBody(t, at, depth + 1));
                    return;
                default:
                    break;
            }
            Fail("record type " + std::to_string(static_cast<int>(t)) + " " + At(at) + " cannot stand for " +
                 (stringItem ? "an item of a string array" : "a value"));
        }
    }

    // ---- records ----

    void ReadHeader() {
        uint8_t t = U8("header record");
        if (t != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            Fail("stream starts with record type " + std::to_string(t) + ", not a header");
        }
        // Kept for Extract, which finds the record by this id; the root need not be the first
        // object in the stream.
        rootId_ = I32("root id");
        // Read to get past it; its value is not used.
        I32("header id");
        int32_t major = I32("major version");
        int32_t minor = I32("minor version");
        if (major != 1 || minor != 0) {
            Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
        }
    }

    void ReadTopLevel() {
        for (;;) {
            // Tested ahead of ReadRecordType so that the message speaks of the missing end record
            // and not of a cut-off record type.
            if (Remaining() == 0) Fail("stream ends " + At(pos_) + " without a message end record");
            size_t at;
            RecordType t = ReadRecordType(at);
            switch (t) {
                case RecordType::MessageEnd:
                    return;
                case RecordType::BinaryLibrary:
                    ReadLibrary(at);
                    continue;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    // The returned index is not needed: objects at this level are reached later by
                    // id through byId_.
                    ReadObjectBody(t, at, 0);
                    continue;
                case RecordType::SerializedStreamHeader:
                    Fail("second header record " + At(at));
                case RecordType::MethodCall:
                case RecordType::MethodReturn:
                    Fail("remote method record " + At(at) + " has no place in a save record");
                // What is left are nulls, references and typed primitives, which are values and
                // belong inside a class or an array.
                default:
                    Fail("record type " + std::to_string(static_cast<int>(t)) + " " + At(at) +
                         " cannot stand at the top level");
            }
        }
    }

    void ReadLibrary(size_t at) {
        int32_t id = I32("library id");
        Str("library name");
        // The table serves as a set here, so the 0 is only a filler.
        if (!libraries_.Insert(id, 0))
            Fail("library id " + std::to_string(id) + " " + At(at) + " is declared twice");
    }

    uint32_t AddObject(ObjectKind kind, int32_t id, size_t at, uint32_t index) {
        // Only positive ids can be referred to, so only they must be unique.
        auto object = static_cast<uint32_t>(objects_.size());
        // Objects with an id of zero or below are still stored, and can be reached only as the
        // inline value that holds their index.
        if (id > 0 && !byId_.Insert(id, object)) {
            Fail("object id " + std::to_string(id) + " " + At(at) + " is already in use");
        }
        objects_.push_back({kind, id, at, index});
        return object;
    }

    // Top-level objects have depth 0, so depth 64 still passes and 65 is refused.
    void CheckDepth(int depth, size_t at) {
        if (depth > kMaxDepth)
            Fail("objects nested more than " + std::to_string(kMaxDepth) + " deep " + At(at));
    }

    uint32_t ReadStringBody(size_t at) {
        int32_t id = I32("object id");
        strings_.push_back(Str("string"));
        return AddObject(ObjectKind::String, id, at, static_cast<uint32_t>(strings_.size() - 1));
    }

    // Expects the type byte to have been read already, with `at` as its offset and pos_ at the
    // first field. Returns an index into objects_, which stays valid as the table grows.
    uint32_t ReadObjectBody(RecordType t, size_t at, int depth) {
        CheckDepth(depth, at);
        switch (t) {
            case RecordType::BinaryObjectString:
                return ReadStringBody(at);
            case RecordType::ArraySingleString:
            case RecordType::ArraySingleObject: {
                int32_t id = I32("object id");
                int32_t length = I32("array length");
                if (length < 0) Fail("array " + At(at) + " has negative length " + std::to_string(length));
                // Passed for both flags: the items are kept, and each must be a string, a
                // reference or a null.
                bool strings = t == RecordType::ArraySingleString;
                return ReadArrayItems(id, at, depth, length, strings, strings);
            }
            case RecordType::ArraySinglePrimitive: {
                int32_t id = I32("object id");
                int32_t length = I32("array length");
                if (length < 0) Fail("array " + At(at) + " has negative length " + std::to_string(length));
                uint32_t object = AddObject(ObjectKind::PrimitiveArray, id, at, 0);
                SkipPrimitives(ReadPrimitiveType(), length);
                return object;
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(at, depth);
            // Both callers filter the type first, so one of the five class records is left.
            default:
                return ReadClass(t, at, depth);
        }
    }

    uint32_t ReadBinaryArray(size_t at, int depth) {
        int32_t id = I32("object id");
        size_t kindAt = pos_;
        uint8_t kind = U8("array kind");
        if (kind > 5) Fail("unknown binary array type " + std::to_string(kind) + " " + At(kindAt));
        auto arrayType = static_cast<BinaryArrayType>(kind);
        int32_t rank = I32("array rank");
        if (rank < 1) Fail("array " + At(at) + " has rank " + std::to_string(rank));
        // Each length takes four bytes, so a huge rank is refused here before the loop starts.
        Need(static_cast<size_t>(rank) * 4, "array lengths");
        int64_t total = 1;
        for (int32_t i = 0; i < rank; ++i) {
            int32_t length = I32("array length");
            if (length < 0) Fail("array " + At(at) + " has negative length " + std::to_string(length));
            total *= length;
            // Tested after every factor. Total and length are then both below 2^31 before each
            // multiplication, so the product cannot overflow 64 bits.
            if (total > std::numeric_limits<int32_t>::max())
                Fail("array " + At(at) + " has more than 2^31-1 slots");
        }
        bool zeroBased = true;
        if (arrayType == BinaryArrayType::SingleOffset || arrayType == BinaryArrayType::JaggedOffset ||
            arrayType == BinaryArrayType::RectangularOffset) {
            Need(static_cast<size_t>(rank) * 4, "array lower bounds");
            // The read stands left of && so that every bound is consumed even after one that is
            // not zero.
            for (int32_t i = 0; i < rank; ++i) zeroBased = I32("array lower bound") == 0 && zeroBased;
        }
        MemberType item = ReadTypeInfo(ReadBinaryType());
        bool oneDimensional =
            rank == 1 && (arrayType == BinaryArrayType::Single || arrayType == BinaryArrayType::SingleOffset);
        // The one binary form Extract accepts as the storage of a list. Others are parsed to get
        // past them and to register the objects inside.
        bool stringArray = oneDimensional && zeroBased && item.type == BinaryType::String;
        if (item.type == BinaryType::Primitive) {
            uint32_t object = AddObject(ObjectKind::PrimitiveArray, id, at, 0);
            SkipPrimitives(item.prim, total);
            return object;
        }
        // With the last flag false, items that are not strings are still parsed. If the array
        // turns out to back the enemy list, Extract refuses them by slot.
        return ReadArrayItems(id, at, depth, total, stringArray, false);
    }

    uint32_t ReadArrayItems(int32_t id, size_t at, int depth, int64_t length, bool stringArray,
                            bool stringItemsOnly) {
        // Indexed afresh at each use below, because a nested array can grow arrays_ and move its
        // elements.
        arrays_.emplace_back(&arena_);
        auto index = static_cast<uint32_t>(arrays_.size() - 1);
        arrays_[index].length = length;
        arrays_[index].isStringArray = stringArray;
        // Each item takes a byte at least, so this holds no more than the stream could fill.
        if (stringArray)
            arrays_[index].slots.reserve(
                static_cast<size_t>(std::min<int64_t>(length, static_cast<int64_t>(Remaining()))));
        uint32_t object = AddObject(ObjectKind::Array, id, at, index);
        // Counts slots and not records. With a length of 4, one string followed by a null run of 3
        // takes it from 0 to 1 to 4.
        for (int64_t slot = 0; slot < length;) {
            // Strings are what a save record's array holds: read here, past the general dispatch of
            // ReadValueRecord, with the same checks in the same order.
            if (Remaining() > 0 && in_[pos_] == static_cast<uint8_t>(RecordType::BinaryObjectString)) {
                // Steps over the type byte that was just looked at, keeping its offset;
                // ReadStringBody starts at the id.
                const size_t itemAt = pos_++;
                Spend(itemAt);
                CheckDepth(depth + 1, itemAt);
                const uint32_t string = ReadStringBody(itemAt);
                if (stringArray) arrays_[index].slots.emplace_back(slot, ObjectValue(string, itemAt));
                ++slot;
                continue;
            }
            int64_t nulls;
            Value v;
            ReadValueRecord(depth, stringItemsOnly, nulls, v);
            if (v.kind == ValueKind::Null) {
                // The run may fill the array exactly but not go beyond it, so slot never passes
                // length.
                if (nulls > length - slot) {
                    Fail("null run of " + std::to_string(nulls) + " " + At(v.offset) +
                         " is longer than the " + std::to_string(length - slot) + " slots left in the array");
                }
                slot += nulls;
                continue;
            }
            // May be a reference whose target is not known yet, so whether it is a string is
            // settled in Extract.
            if (stringArray) arrays_[index].slots.emplace_back(slot, v);
            ++slot;
        }
        return object;
    }

    // Reads the details that some member types carry. Class names and library ids are stepped over
    // without being compared to anything, since the value record that follows states its own type.
    MemberType ReadTypeInfo(BinaryType type) {
        PrimitiveType prim = PrimitiveType::Null;
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                prim = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                Str("class name");
                break;
            case BinaryType::Class:
                Str("class name");
                I32("library id");
                break;
            default:
                break;
        }
        return {type, prim};
    }

    // A record written without member types: only our own classes can be
    // read, since we know their fields.
    void KnownMemberTypes(ClassMeta& meta, size_t at) {
        // The record's name must match in full, the list's only at its start; what follows the
        // prefix is not looked at.
        const bool record = meta.name == nrbf::kGameDataClass;
        const bool list = meta.name.starts_with(nrbf::kStringListPrefix);
        if (!record && !list) {
            Fail("class " + Quote(meta.name) + " " + At(at) +
                 " has no member types and is not part of a save record");
        }
        meta.types.reserve(meta.members.size());
        for (std::string_view name : meta.members) {
            MemberType m;
            if ((record && (name == "coins" || name == "random")) ||
                (list && (name == "_size" || name == "_version"))) {
                m = {BinaryType::Primitive, PrimitiveType::Int32};
            } else if (record && name == "enemy") {
                // The exact kind has no effect beyond this point: ReadClass asks only whether a
                // member is Primitive and reads all others as value records.
                m = {BinaryType::SystemClass, PrimitiveType::Null};
            } else if (list && name == "_items") {
                m = {BinaryType::StringArray, PrimitiveType::Null};
            } else {
                Fail("class " + Quote(meta.name) + " " + At(at) +
                     " has no member types and an unknown member " + Quote(name));
            }
            meta.types.push_back(m);
        }
    }

    uint32_t ReadClass(RecordType t, size_t at, int depth) {
        int32_t id = I32("object id");
        uint32_t metaIndex;
        if (t == RecordType::ClassWithId) {
            int32_t metadataId = I32("metadata id");
            // This short form repeats neither names nor types. It borrows them from an earlier
            // class record, which must therefore already have been read.
            const uint32_t* found = metaById_.Find(metadataId);
            if (!found) {
                Fail("class " + At(at) + " reuses the members of object " + std::to_string(metadataId) +
                     ", which no earlier class record defines");
            }
            metaIndex = *found;
        } else {
            ClassMeta meta(&arena_);
            meta.name = Str("class name");
            int32_t count = I32("member count");
            if (count < 0) Fail("class " + At(at) + " has negative member count " + std::to_string(count));
            Need(static_cast<size_t>(count), "member names");  // each name takes at least a byte
            meta.members.reserve(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i) {
                Spend(pos_);
                meta.members.push_back(Str("member name"));
            }
            if (t == RecordType::ClassWithMembersAndTypes ||
                t == RecordType::SystemClassWithMembersAndTypes) {
                Need(static_cast<size_t>(count), "member types");
                // The stream lists all type bytes first and their details afterwards in the same
                // order, so two passes are needed.
                Vec<BinaryType> kinds(&arena_);
                kinds.reserve(static_cast<size_t>(count));
                for (int32_t i = 0; i < count; ++i) kinds.push_back(ReadBinaryType());
                meta.types.reserve(static_cast<size_t>(count));
                for (BinaryType k : kinds) meta.types.push_back(ReadTypeInfo(k));
            } else {
                KnownMemberTypes(meta, at);
            }
            // System classes name no library. For the others the id comes after the member types,
            // so this read cannot be moved up.
            if (t == RecordType::ClassWithMembersAndTypes || t == RecordType::ClassWithMembers) {
                size_t libAt = pos_;
                int32_t library = I32("library id");
                if (!libraries_.Contains(library)) {
                    Fail("class " + Quote(meta.name) + " names library " + std::to_string(library) + " " +
                         At(libAt) + ", which no earlier library record declares");
                }
            }
            meta.ours = meta.name == nrbf::kGameDataClass || meta.name.starts_with(nrbf::kStringListPrefix);
            metas_.push_back(std::move(meta));
            metaIndex = static_cast<uint32_t>(metas_.size() - 1);
            // Set and not Insert, because ids of zero or below may repeat and the latest class
            // then counts. A repeated positive id is refused by AddObject just below.
            metaById_.Set(id, metaIndex);
        }

        classes_.push_back({metaIndex, Vec<Value>(&arena_)});
        auto index = static_cast<uint32_t>(classes_.size() - 1);
        uint32_t object = AddObject(ObjectKind::Class, id, at, index);
        const bool keep = metas_[metaIndex].ours;
        // Gathered in a local and moved in at the end: a nested class can grow classes_, which
        // would move the entry being filled.
        Vec<Value> values(&arena_);
        // Each value takes a byte at least: no more room than the stream could fill.
        if (keep) values.reserve(std::min(metas_[metaIndex].types.size(), Remaining()));
        // Members of other classes are all read into this one slot and forgotten. They still have
        // to be read, to find where the next one begins and to register objects inside them.
        Value skipped;
        for (size_t i = 0; i < metas_[metaIndex].types.size(); ++i) {
            MemberType type = metas_[metaIndex].types[i];  // copy: nested records may grow metas_
            // Only this call adds to `values`, so the slot stays put while nested records are read.
            Value& v = keep ? values.emplace_back() : skipped;
            // A primitive member is its bare bytes with no record type in front; any other member
            // is a full record.
            if (type.type == BinaryType::Primitive) {
                ReadPrimitive(type.prim, v);
            } else {
                int64_t nulls;
                ReadValueRecord(depth, false, nulls, v);
            }
            if (keep) Spend(v.offset);
        }
        // Both vectors use the same arena, so the move hands over the buffer without copying the
        // values.
        classes_[index].values = std::move(values);
        return object;
    }

    void CheckReferences() const {
        for (const auto& [id, at] : refs_) {
            if (!byId_.Contains(id)) {
                Fail("reference " + At(at) + " points to object " + std::to_string(id) +
                     ", which the stream never defines");
            }
        }
    }

    // ---- the save record ----

    const Object* Resolve(const Value& v) const {
        // Objects are no longer added at this stage, so the pointer stays valid. Primitives and
        // nulls give a null pointer, which callers must test for.
        if (v.kind == ValueKind::Object) return &objects_[v.object];
        if (v.kind == ValueKind::Reference) return &objects_[*byId_.Find(v.ref)];
        return nullptr;
    }

    // Call it only for a class marked `ours`; others have member names but no values. Callers make
    // sure of that by checking the class name first.
    const Value& Member(const Object& cls, std::string_view member, std::string_view owner) const {
        const ClassData& data = classes_[cls.index];
        const ClassMeta& meta = metas_[data.meta];
        const Value* found = nullptr;
        for (size_t i = 0; i < meta.members.size(); ++i) {
            if (meta.members[i] != member) continue;
            // The search goes on after a hit so that a name listed twice is refused and neither
            // value is picked silently.
            if (found)
                Fail(std::string(owner) + " " + At(cls.offset) + " lists member " + std::string(member) +
                     " twice");
            found = &data.values[i];
        }
        if (!found) Fail(std::string(owner) + " " + At(cls.offset) + " has no member " + std::string(member));
        return *found;
    }

    int32_t IntMember(const Object& cls, std::string_view member, std::string_view owner) const {
        const Value& v = Member(cls, member, owner);
        // Numbers of another width are refused and not converted. An Int32 in a typed primitive
        // record passes, since ReadValueRecord gives it the same kind.
        if (v.kind != ValueKind::Primitive || v.prim != PrimitiveType::Int32) {
            Fail("member " + std::string(member) + " of " + std::string(owner) + " " + At(v.offset) +
                 " is not an Int32");
        }
        return static_cast<int32_t>(v.number);
    }

    // For objects of kind Class only: with any other kind, o.index belongs to a different table.
    std::string_view ClassName(const Object& o) const { return metas_[classes_[o.index].meta].name; }

    GameData Extract() const {
        const uint32_t* root = byId_.Find(rootId_);
        if (!root) Fail("root object " + std::to_string(rootId_) + " is not in the stream");
        const Object& record = objects_[*root];
        if (record.kind != ObjectKind::Class || ClassName(record) != nrbf::kGameDataClass) {
            std::string what = record.kind == ObjectKind::Class    ? "class " + Quote(ClassName(record))
                               : record.kind == ObjectKind::String ? std::string("a string")
                                                                   : std::string("an array");
            Fail("root object " + At(record.offset) + " is " + what + ", not " +
                 std::string(nrbf::kGameDataClass));
        }
        constexpr std::string_view kRecord = nrbf::kGameDataClass;
        GameData out;
        out.coins = IntMember(record, "coins", kRecord);
        out.random = IntMember(record, "random", kRecord);

        const Value& enemy = Member(record, "enemy", kRecord);
        // A null list is a valid save: no monsters, with capacity and version left at 0.
        if (enemy.kind == ValueKind::Null) return out;
        const Object* list = Resolve(enemy);
        // The kind is tested before ClassName is called, which would otherwise index the wrong
        // table.
        if (!list || list->kind != ObjectKind::Class ||
            !ClassName(*list).starts_with(nrbf::kStringListPrefix)) {
            Fail("member enemy " + At(enemy.offset) + " is not a List<string>");
        }
        constexpr std::string_view kList = "the enemy list";
        const Value& itemsValue = Member(*list, "_items", kList);
        // The array may be written inline or as a reference to an object elsewhere in the stream;
        // Resolve treats both alike.
        const Object* items = Resolve(itemsValue);
        if (!items || items->kind != ObjectKind::Array || !arrays_[items->index].isStringArray) {
            Fail("_items of the enemy list " + At(itemsValue.offset) + " is not a string array");
        }
        const ArrayData& array = arrays_[items->index];
        const int32_t size = IntMember(*list, "_size", kList);
        out.version = IntMember(*list, "_version", kList);
        if (size < 0)
            Fail("the enemy list " + At(list->offset) + " has negative _size " + std::to_string(size));
        // The length counts null slots too. A list of one id in four slots has a _size of 1 and a
        // length of 4.
        if (size > array.length) {
            Fail("the enemy list " + At(list->offset) + " has _size " + std::to_string(size) + " but only " +
                 std::to_string(array.length) + " slots");
        }
        // Fits, because every array length was held to 2^31-1 when it was read.
        out.capacity = static_cast<int32_t>(array.length);
        // Nulls are not kept and slots are in order, so the first _size must be
        // slots 0, 1, 2, ... Checked before reserving: a huge array of nulls
        // costs a stream only a few bytes.
        const auto count = static_cast<size_t>(size);
        for (size_t k = 0; k < count; ++k) {
            // The first test catches nulls at the end, the second a gap: with slots 0 and 2 filled
            // and a _size of 2, k = 1 finds slot 2 and fails.
            if (k >= array.slots.size() || array.slots[k].first != static_cast<int64_t>(k)) {
                Fail("slot " + std::to_string(k) + " of the enemy list is null, but _size is " +
                     std::to_string(size));
            }
        }
        out.enemy.reserve(count);
        for (size_t k = 0; k < count; ++k) {
            const Value& slot = array.slots[k].second;
            const Object* s = Resolve(slot);
            // A reference may lead to any object, so its kind is known only now.
            if (!s || s->kind != ObjectKind::String) {
                Fail("slot " + std::to_string(k) + " of the enemy list " + At(slot.offset) +
                     " is not a string");
            }
            // Copies the text out of the input. Repeated ids are kept as they are, in list order.
            out.enemy.emplace_back(strings_[s->index]);
        }
        return out;
    }

    std::span<const uint8_t> in_;
    size_t pos_ = 0;
    size_t items_ = 0;
    int32_t rootId_ = 0;
    // Declared before arena_, which uses it as its first buffer, and arena_ before the containers
    // that allocate from it. Members are destroyed in reverse order, so the containers go while
    // their memory still exists.
    std::byte stack_[kArenaBytes];
    std::pmr::monotonic_buffer_resource arena_{stack_, sizeof stack_};
    IdTable libraries_{&arena_, 2};
    Vec<ClassMeta> metas_{&arena_};
    // From the id of a class record that spells out its members to its entry in metas_.
    IdTable metaById_{&arena_, 4};
    Vec<Object> objects_{&arena_};
    // From positive object ids to entries in objects_. An expected 31 gives 64 slots, which hold
    // 32 ids before the table grows.
    IdTable byId_{&arena_, 31};
    Vec<ClassData> classes_{&arena_};
    Vec<std::string_view> strings_{&arena_};
    Vec<ArrayData> arrays_{&arena_};
    // The id and the record offset of each reference, in stream order, so the first one without a
    // target is the one reported.
    Vec<std::pair<int32_t, size_t>> refs_{&arena_};
};

}  // namespace

// The result owns its strings, so `bytes` need not outlive the call. The Parser carries its arena
// buffer inside it, so the calling thread needs at least 12 KiB of stack to spare.
Result<GameData> ReadSaveRecord(std::span<const uint8_t> bytes) {
    try {
        return Result<GameData>::Ok(Parser(bytes).Run());
    } catch (const Failure& f) {
        return Result<GameData>::Fail(f.message);
    }
}

}  // namespace dl::codec
