#include "codec/Base64.h"

#include <array>
#include <cstdio>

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
    out.clear();
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        uint32_t n = uint32_t{bytes[i]} << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
}

Result<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    using R = Result<std::vector<uint8_t>>;
    // Characters are checked before the length so that a stray newline is
    // reported as such rather than as an odd length.
    size_t pad = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '=') {
            ++pad;
            continue;
        }
        if (IsSpace(c))
            return R::Fail("base64: whitespace (" + Describe(c) + ") at offset " + std::to_string(i));
        if (kDecode[static_cast<uint8_t>(c)] < 0) {
            return R::Fail("base64: " + Describe(c) + " at offset " + std::to_string(i) +
                           " is not in the alphabet");
        }
        if (pad > 0) {
            return R::Fail("base64: padding at offset " + std::to_string(i - pad) + " is followed by data");
        }
    }
    if (text.size() % 4 != 0) {
        return R::Fail("base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    if (pad > 2) return R::Fail("base64: " + std::to_string(pad) + " padding characters, at most 2 allowed");

    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t quadPad = last ? pad : 0;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            n <<= 6;
            if (k < 4 - quadPad) n |= static_cast<uint32_t>(kDecode[static_cast<uint8_t>(text[i + k])]);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (quadPad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (quadPad < 1) out.push_back(static_cast<uint8_t>(n));
        uint32_t spare = quadPad == 2 ? (n & 0xFFFF) : quadPad == 1 ? (n & 0xFF) : 0;
        if (spare != 0) {
            return R::Fail("base64: unused bits of the character at offset " +
                           std::to_string(i + 3 - quadPad) + " are not zero");
        }
    }
    return R::Ok(std::move(out));
}

}  // namespace codec
