#include "codec/Base64.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace codec {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

// One table per place in a quad: each gives its character's bits already where they land in the
// three output bytes (first byte lowest), so a quad is four lookups OR'd. A character outside the
// alphabet, padding included, sets the top byte.
constexpr uint32_t kNotInQuad = 0xFF000000;
using QuadTable = std::array<uint32_t, 256>;
constexpr std::array<QuadTable, 4> MakeQuadTables() {
    std::array<QuadTable, 4> t{};
    for (int c = 0; c < 256; ++c) {
        const int8_t d = kDecode[static_cast<size_t>(c)];
        if (d < 0) {
            for (auto& place : t) place[static_cast<size_t>(c)] = kNotInQuad;
            continue;
        }
        const auto v = static_cast<uint32_t>(d);
        t[0][static_cast<size_t>(c)] = v << 2;
        t[1][static_cast<size_t>(c)] = v >> 4 | (v & 0xF) << 12;
        t[2][static_cast<size_t>(c)] = (v >> 2) << 8 | (v & 0x3) << 22;
        t[3][static_cast<size_t>(c)] = v << 16;
    }
    return t;
}
constexpr std::array<QuadTable, 4> kQuad = MakeQuadTables();

#if defined(__x86_64__)
// Sixteen characters a step, classed by their two nibbles: a character is outside the alphabet
// when the classes of its low and its high nibble share a bit ('=' included). Decodes blocks while
// every character is in the alphabet and at least 24 remain, so the 16-byte store stays inside the
// output and the last quad is left to the caller; gives the characters decoded.
[[gnu::target("ssse3")]] size_t DecodeBlocks(const uint8_t* t, size_t size, uint8_t* o) {
    const __m128i lowClass = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13,
                                           0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m128i highClass = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10,
                                            0x10, 0x10, 0x10, 0x10, 0x10);
    // What to add to a character to get its value, by high nibble ('/' looked up one below '+').
    const __m128i shift = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i slash = _mm_set1_epi8('/');
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    size_t i = 0;
    for (; i + 24 <= size; i += 16, o += 12) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
        const __m128i lo = _mm_and_si128(in, nibble);
        const __m128i hi = _mm_and_si128(_mm_srli_epi32(in, 4), nibble);
        const __m128i bad = _mm_and_si128(_mm_shuffle_epi8(lowClass, lo), _mm_shuffle_epi8(highClass, hi));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(bad, _mm_setzero_si128())) != 0xFFFF) break;
        const __m128i values =
            _mm_add_epi8(in, _mm_shuffle_epi8(shift, _mm_add_epi8(hi, _mm_cmpeq_epi8(in, slash))));
        // 6-bit values to 12-bit pairs to 24-bit quads, then their bytes first to last.
        const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));
        const __m128i quads = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_shuffle_epi8(quads, order));
    }
    return i;
}

// Twelve bytes a step into sixteen characters, while at least sixteen bytes remain (the load reads
// four past the twelve); gives the bytes encoded.
[[gnu::target("ssse3")]] size_t EncodeBlocks(const uint8_t* b, size_t size, char* o) {
    // Each group of three bytes b0 b1 b2 into a lane b1 b0 b2 b1: its two 16-bit halves hold b0b1
    // and b1b2 with the four 6-bit values at known places, which the multiplies shift into bytes.
    const __m128i spread = _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
    // What to add to a value to get its character, by range: a-z, then 0-9 (ten), '+', '/', A-Z.
    const __m128i offsets =
        _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                      '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    size_t i = 0;
    for (; i + 16 <= size; i += 12, o += 16) {
        const __m128i in = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)), spread);
        const __m128i first =
            _mm_mulhi_epu16(_mm_and_si128(in, _mm_set1_epi32(0x0FC0FC00)), _mm_set1_epi32(0x04000040));
        const __m128i second =
            _mm_mullo_epi16(_mm_and_si128(in, _mm_set1_epi32(0x003F03F0)), _mm_set1_epi32(0x01000010));
        const __m128i values = _mm_or_si128(first, second);
        // 0..51 to 0, 52..63 to 1..12, then 0..25 to 13: the index of each value's offset.
        __m128i range = _mm_subs_epu8(values, _mm_set1_epi8(51));
        range =
            _mm_or_si128(range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), values), _mm_set1_epi8(13)));
        const __m128i chars = _mm_add_epi8(values, _mm_shuffle_epi8(offsets, range));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), chars);
    }
    return i;
}

// One question to the processor. The compiler's own probe would link a start-up routine that asks
// it a dozen, each a trip out of a virtual machine that every start of the game pays for. A static
// initialiser elsewhere that runs before this one reads it false and takes the plain loops.
const bool kHasSsse3 = [] {
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __get_cpuid(1, &a, &b, &c, &d) != 0 && (c & bit_SSSE3) != 0;
}();
#endif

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

void Base64Encode(std::span<const uint8_t> bytes, std::string& out) {
    // One pass into storage sized up front: every save goes through here.
    out.resize((bytes.size() + 2) / 3 * 4);
    char* o = out.data();
    const uint8_t* b = bytes.data();
    size_t i = 0;
#if defined(__x86_64__)
    if (kHasSsse3) {
        i = EncodeBlocks(b, bytes.size(), o);
        o += i / 3 * 4;
    }
#endif
    for (; i + 3 <= bytes.size(); i += 3, o += 4) {
        const uint32_t n = (uint32_t{b[i]} << 16) | (uint32_t{b[i + 1]} << 8) | b[i + 2];
        o[0] = kAlphabet[(n >> 18) & 63];
        o[1] = kAlphabet[(n >> 12) & 63];
        o[2] = kAlphabet[(n >> 6) & 63];
        o[3] = kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 0) return;
    const uint32_t n = (uint32_t{b[i]} << 16) | (rest == 2 ? uint32_t{b[i + 1]} << 8 : 0);
    o[0] = kAlphabet[(n >> 18) & 63];
    o[1] = kAlphabet[(n >> 12) & 63];
    o[2] = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    o[3] = '=';
}

Result<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    using R = Result<std::vector<uint8_t>>;
    // One pass: checks and decodes together. Characters are checked before the length, so a stray
    // newline is reported as such rather than as an odd length.
    std::vector<uint8_t> out(text.size() / 4 * 3);
    uint8_t* o = out.data();
    size_t i = 0;
    // Whole quads of the alphabet first, all but the last (which may hold padding). The first quad
    // that is not leaves the rest to the careful loop below, which finds and names the fault.
    const auto* t = reinterpret_cast<const uint8_t*>(text.data());
    const auto quad = [t](size_t at) {
        return kQuad[0][t[at]] | kQuad[1][t[at + 1]] | kQuad[2][t[at + 2]] | kQuad[3][t[at + 3]];
    };
#if defined(__x86_64__)
    if (kHasSsse3) {
        i = DecodeBlocks(t, text.size(), o);
        o += i / 4 * 3;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        // Two quads a step, stored as one word: its last two bytes are garbage that the next step
        // overwrites, and a quad still follows, so the word stays inside the output.
        for (; i + 12 <= text.size(); i += 8, o += 6) {
            const uint32_t q0 = quad(i), q1 = quad(i + 4);
            if ((q0 | q1) & kNotInQuad) break;
            const uint64_t w = q0 | uint64_t{q1} << 24;
            std::memcpy(o, &w, sizeof w);
        }
    }
    for (; i + 8 <= text.size(); i += 4, o += 3) {
        const uint32_t q = quad(i);
        if (q & kNotInQuad) break;
        o[0] = static_cast<uint8_t>(q);
        o[1] = static_cast<uint8_t>(q >> 8);
        o[2] = static_cast<uint8_t>(q >> 16);
    }
    uint32_t n = 0;
    int held = 0;  // characters in n
    size_t pad = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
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
            o[0] = static_cast<uint8_t>(n >> 16);
            o[1] = static_cast<uint8_t>(n >> 8);
            o[2] = static_cast<uint8_t>(n);
            o += 3;
            n = 0;
            held = 0;
        }
    }
    if (text.size() % 4 != 0)
        return R::Fail("base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    if (pad > 2) return R::Fail("base64: " + std::to_string(pad) + " padding characters, at most 2 allowed");
    if (pad > 0) {
        // The last quad: 3 or 2 characters held, the rest padding.
        n <<= 6 * pad;
        o[0] = static_cast<uint8_t>(n >> 16);
        if (pad == 1) o[1] = static_cast<uint8_t>(n >> 8);
        const uint32_t spare = pad == 2 ? (n & 0xFFFF) : (n & 0xFF);
        if (spare != 0) {
            return R::Fail("base64: unused bits of the character at offset " +
                           std::to_string(text.size() - 1 - pad) + " are not zero");
        }
        out.resize(out.size() - pad);
    }
    return R::Ok(std::move(out));
}

}  // namespace codec
