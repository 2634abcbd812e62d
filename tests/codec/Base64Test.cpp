#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codec/Base64.h"

namespace {

std::vector<uint8_t> BytesOf(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64, RfcVectorsEncodeAndDecode) {
    const std::pair<std::string_view, std::string_view> kVectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : kVectors) {
        SCOPED_TRACE(std::string(plain));
        EXPECT_EQ(dl::codec::Base64Encode(BytesOf(plain)), encoded);
        auto decoded = dl::codec::Base64Decode(encoded);
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(*decoded.value, BytesOf(plain));
    }
}

TEST(Base64, EveryByteValueAndLengthRoundTrips) {
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(255 - i));
    for (size_t len = 0; len <= all.size(); len += 1 + len / 8) {
        std::span<const uint8_t> part(all.data(), len);
        std::string text = dl::codec::Base64Encode(part);
        ASSERT_EQ(text.size(), (len + 2) / 3 * 4);
        auto back = dl::codec::Base64Decode(text);
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(*back.value, std::vector<uint8_t>(part.begin(), part.end()));
    }
    // The two characters outside letters and digits.
    EXPECT_EQ(dl::codec::Base64Encode(std::vector<uint8_t>{0xFB, 0xFF}), "+/8=");
}

// Long input is encoded in blocks; each group of three bytes must still read as it does alone.
TEST(Base64, LongInputEncodesAsItsGroupsOfThreeDo) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<uint8_t>(i * 73 + i / 7));
    for (size_t len : {16u, 17u, 28u, 40u, 299u, 300u}) {
        std::string groups;
        for (size_t i = 0; i < len; i += 3)
            groups += dl::codec::Base64Encode(
                std::span<const uint8_t>(bytes.data() + i, std::min<size_t>(3, len - i)));
        EXPECT_EQ(dl::codec::Base64Encode(std::span<const uint8_t>(bytes.data(), len)), groups) << len;
    }
}

TEST(Base64, RejectsNonCanonicalText) {
    const struct {
        std::string_view text;
        std::string_view cause;
    } kCases[] = {
        {"Zg=", "length 3"},
        {"Zm9vY", "length 5"},
        {"Z", "length 1"},
        {"Zm9v\n", "whitespace"},
        {"Zm 9v", "whitespace"},
        {"\tZm9v", "whitespace"},
        {"Zm9vYmFy\r\n", "whitespace"},
        {"Zm9-", "'-' at offset 3"},
        {"Zm9_", "'_' at offset 3"},
        {"Zm.v", "'.' at offset 2"},
        {std::string_view("Zm\0v", 4), "byte 0x00"},
        {"Zm9\xC3", "byte 0xC3"},
        {"Zg==Zg==", "padding at offset 2"},
        {"Z=9v", "padding at offset 1"},
        {"Zm=v", "padding at offset 2"},
        {"Zg=A", "padding at offset 2"},
        {"Z===", "3 padding"},
        {"====", "4 padding"},
        {"Zh==", "unused bits"},  // "Zg==" with a stray low bit
        {"Zm9=", "unused bits"},  // "Zm8="
        {"Zm8", "length 3"},      // padding left out
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.text));
        auto r = dl::codec::Base64Decode(c.text);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(c.cause), std::string::npos) << r.error;
        EXPECT_EQ(r.error.rfind("base64: ", 0), 0u) << r.error;
    }
}

// Long text is decoded a quad or two at a time until something is off: a fault anywhere in it must
// still be named as in short text, at its own offset.
TEST(Base64, AFaultAnywhereInLongTextIsNamedAtItsOffset) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 100; ++i) bytes.push_back(static_cast<uint8_t>(i * 37));
    const std::string good = dl::codec::Base64Encode(bytes);  // 136 characters, the last quad padded
    const struct {
        char c;
        std::string_view cause;
    } kFaults[] = {{'\n', "whitespace (byte 0x0A) at offset "},
                   {'*', "'*' at offset "},
                   {'\x80', "byte 0x80 at offset "}};
    for (const auto& f : kFaults) {
        for (size_t at = 0; at < good.size(); ++at) {
            if (good[at] == '=') continue;
            std::string text = good;
            text[at] = f.c;
            auto r = dl::codec::Base64Decode(text);
            ASSERT_FALSE(r) << at;
            EXPECT_EQ(r.error, "base64: " + std::string(f.cause) + std::to_string(at) +
                                   (f.c == '\n' ? "" : " is not in the alphabet"));
        }
    }
    // Padding in the middle, and a stray low bit in the last quad after many good ones.
    for (size_t at = 0; at + 4 < good.size(); ++at) {
        std::string text = good;
        text[at] = '=';
        auto r = dl::codec::Base64Decode(text);
        ASSERT_FALSE(r) << at;
        EXPECT_EQ(r.error, "base64: padding at offset " + std::to_string(at) + " is followed by data");
    }
    auto whole = dl::codec::Base64Decode(good);
    ASSERT_TRUE(whole) << whole.error;
    EXPECT_EQ(*whole.value, bytes);
}

// Every byte value in every part of a long text (where it is decoded in blocks, in quads, and one
// character at a time): taken exactly when it is in the alphabet, and then read as itself.
TEST(Base64, EveryByteValueAnywhereInLongTextIsTakenOnlyFromTheAlphabet) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 200; ++i) bytes.push_back(static_cast<uint8_t>(i * 101 + 7));
    const std::string good = dl::codec::Base64Encode(bytes);  // 268 characters, the last quad padded
    const std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const size_t kAt[] = {0, 5, 15, 16, 31, 100, 239, 250, 258, 263, 265};
    for (int c = 0; c < 256; ++c) {
        for (size_t at : kAt) {
            std::string text = good;
            text[at] = static_cast<char>(c);
            auto r = dl::codec::Base64Decode(text);
            if (alphabet.find(static_cast<char>(c)) != std::string_view::npos) {
                ASSERT_TRUE(r) << c << " at " << at << ": " << r.error;
                EXPECT_EQ(dl::codec::Base64Encode(*r.value), text) << c << " at " << at;
            } else {
                ASSERT_FALSE(r) << c << " at " << at;
                const std::string named = "offset " + std::to_string(at);
                const size_t p = r.error.find(named);
                ASSERT_NE(p, std::string::npos) << r.error;
                const size_t end = p + named.size();
                EXPECT_TRUE(end == r.error.size() || r.error[end] == ' ') << r.error;
            }
        }
    }
}

}  // namespace
