// Reading a PNG back: a picture round-trips, and a header claiming more than any picture of the game
// is refused before its memory is asked for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/sdl/PngFile.h"
#include "tests/support/Files.h"

namespace dl {
namespace {

uint32_t Crc32(const std::string& bytes) {
    uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

void PutBig32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// A picture written by the game, with the size in its header changed and the header's check kept
// right, so that only the size is wrong.
std::string WithClaimedSize(const std::string& png, uint32_t w, uint32_t h) {
    std::string s = png;
    constexpr size_t kIhdrData = 16;  // 8-byte signature, 4-byte length, "IHDR"
    PutBig32(s, kIhdrData, w);
    PutBig32(s, kIhdrData + 4, h);
    PutBig32(s, kIhdrData + 13, Crc32(s.substr(kIhdrData - 4, 17)));
    return s;
}

TEST(PngFile, APictureReadsBackAndAnOversizedHeaderIsRefusedBeforeAllocating) {
    const std::string dir = ::testing::TempDir(), stem = dir + "dreadlanes-png-" + std::to_string(::getpid());
    sdl::PngImage small;
    small.width = 3;
    small.height = 2;
    for (int i = 0; i < 18; ++i) small.rgb.push_back(static_cast<uint8_t>(i * 13));
    const std::string good = stem + ".png";
    ASSERT_TRUE(small.Write(good).ok());
    sdl::PngImage back;
    ASSERT_TRUE(back.Read(good).ok());
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgb, small.rgb);
    const std::string bytes = testing::ReadFile(good);
    sdl::PngImage fromBytes;
    ASSERT_TRUE(fromBytes.ReadBytes(bytes.data(), bytes.size()).ok());
    EXPECT_EQ(fromBytes.rgb, small.rgb);

    struct Case {
        uint32_t w, h;
    };
    for (Case c : {Case{60000, 60000}, Case{16385, 1}, Case{1, 16385}, Case{8193, 8192}}) {
        const std::string forged = stem + "-" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png";
        const std::string forgedBytes = WithClaimedSize(bytes, c.w, c.h);
        testing::WriteFile(forged, forgedBytes);
        sdl::PngImage fromFile, fromBytes;
        for (Status st :
             {fromFile.Read(forged), fromBytes.ReadBytes(forgedBytes.data(), forgedBytes.size())}) {
            EXPECT_FALSE(st.ok()) << c.w << " x " << c.h;
            EXPECT_NE(
                st.error.find("claims " + std::to_string(c.w) + " x " + std::to_string(c.h) + " pixels"),
                std::string::npos)
                << st.error;
        }
        EXPECT_TRUE(fromFile.rgb.empty());
        EXPECT_TRUE(fromBytes.rgb.empty());
        std::remove(forged.c_str());
    }
    std::remove(good.c_str());
}

}  // namespace
}  // namespace dl
