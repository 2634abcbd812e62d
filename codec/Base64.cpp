/*
 * Turns bytes into base64 text and back, with a decoder strict enough that each byte sequence has
 * a single accepted text. Encoding packs three bytes into a 24-bit number and looks up four
 * six-bit digits in the alphabet; decoding rebuilds that number through a table derived from the
 * same alphabet at compile time, so the two directions cannot disagree. Text that is refused comes
 * back as a failed Result whose message gives the offset or the count at fault.
 */
#include "codec/Base64.h"

#include <array>
#include <cstdio>
#include <utility>

namespace dl::codec {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet, indexed by byte value: 'A' gives 0 and '/' gives 63. Bytes outside the
// alphabet give -1, '=' among them, so the decoder has to deal with '=' before its lookup.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

// Spaces, control bytes and bytes from 0x7F up are shown in hex, so the message stays readable.
std::string Describe(char c) {
    char buf[32];
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) {
        std::snprintf(buf, sizeof buf, "'%c'", c);
    } else {
        std::snprintf(buf, sizeof buf, "byte 0x%02X", u);
    }
    return buf;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    Base64Encode(bytes, out);
    return out;
}

// `bytes` must not point into `out`: the resize can move or cut the storage being read.
void Base64Encode(std::span<const uint8_t> bytes, std::string& out) {
    // Sized up front and written in place: every save goes through here.
    out.resize((bytes.size() + 2) / 3 * 4);
    char* o = out.data();
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, o += 4) {
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        o[0] = kAlphabet[(n >> 18) & 63];
        o[1] = kAlphabet[(n >> 12) & 63];
        o[2] = kAlphabet[(n >> 6) & 63];
        o[3] = kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 0) return;
    // One or two bytes are left and the missing ones count as zero bits. The single byte 0x4D
    // gives n = 0x4D0000, digits 19 and 16, so "TQ==".
    const uint32_t n = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
    o[0] = kAlphabet[(n >> 18) & 63];
    o[1] = kAlphabet[(n >> 12) & 63];
    o[2] = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    o[3] = '=';
}

Result<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    using R = Result<std::vector<uint8_t>>;
    // One pass: checks and decodes together. Characters are checked before the length, so a stray
    // newline is reported as such rather than as an odd length.
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t n = 0;
    int held = 0;  // characters in n
    size_t pad = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Padding is only counted here; its place is judged when an alphabet character follows it.
        if (c == '=') {
            ++pad;
            continue;
        }
        const int8_t v = kDecode[static_cast<uint8_t>(c)];
        if (v < 0) {
            if (IsSpace(c))
                return R::Fail("base64: whitespace (" + Describe(c) + ") at offset " + std::to_string(i));
            return R::Fail("base64: " + Describe(c) + " at offset " + std::to_string(i) +
                           " is not in the alphabet");
        }
        if (pad > 0)
            return R::Fail("base64: padding at offset " + std::to_string(i - pad) + " is followed by data");
        n = n << 6 | static_cast<uint32_t>(v);
        if (++held == 4) {
            out.push_back(static_cast<uint8_t>(n >> 16));
            out.push_back(static_cast<uint8_t>(n >> 8));
            out.push_back(static_cast<uint8_t>(n));
            n = 0;
            held = 0;
        }
    }
    // Padding counts towards the length. With at most two allowed below, one pad therefore means
    // three characters held, and two pads mean two.
    if (text.size() % 4 != 0)
        return R::Fail("base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    if (pad > 2) return R::Fail("base64: " + std::to_string(pad) + " padding characters, at most 2 allowed");
    if (pad > 0) {
        // The last quad: 3 or 2 characters held, the rest padding, whose bits must all be zero.
        n <<= 6 * pad;
        // With two pads only the top byte is data, so the low 16 bits must be clear. "TR==" gives
        // n = 0x4D1000 and is refused, since dropping the stray bit would yield the same byte as
        // "TQ==".
        const uint32_t spare = pad == 2 ? (n & 0xFFFF) : (n & 0xFF);
        if (spare != 0) {
            return R::Fail("base64: unused bits of the character at offset " +
                           std::to_string(text.size() - 1 - pad) + " are not zero");
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad == 1) out.push_back(static_cast<uint8_t>(n >> 8));
    }
    return R::Ok(std::move(out));
}

}  // namespace dl::codec
