// Our save-record codec against the .NET runtime's own serializer (mono):
// each side must read what the other writes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codec/Base64.h"
#include "codec/NrbfReader.h"
#include "codec/NrbfWriter.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

#ifdef DL_MONO
constexpr const char* kMono = DL_MONO;
constexpr const char* kMcs = DL_MCS;
constexpr const char* kPeer = DL_PEER;
constexpr const char* kPeerSource = DL_PEER_SOURCE;
constexpr const char* kWorkDir = DL_WORKDIR;
#else
// The names must exist in this branch too, since the code below uses them in either build.
constexpr const char* kMono = "";
constexpr const char* kMcs = "";
constexpr const char* kPeer = "";
constexpr const char* kPeerSource = "";
constexpr const char* kWorkDir = "";
#endif

// Wraps the text in single quotes, between which the shell takes every character literally. A
// single quote cannot stand there itself, so it closes the string, adds an escaped quote and opens
// it again: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

// Runs a command, returning its exit status and what it printed.
int RunCommand(const std::string& command, std::string* output) {
    // Error output joins the same pipe, so compiler and runtime messages end up in the text the
    // assertions print.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) output->append(buf, n);
    // This is the wait status as pclose gives it, so an exit code of 1 usually shows as 256.
    // Callers should compare it with 0 only.
    return pclose(pipe);
}

// A file that cannot be opened gives an empty result, not an error.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The stream is flushed and closed when it goes out of scope, so the file is complete before the
// peer is started on it.
void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The peer's one-line description of a record: non-ASCII as UTF-16 escapes.
std::string Describe(const dl::codec::GameData& r) {
    // The result is compared with the peer's output as text, so field order, spaces and commas all
    // count.
    std::string s = "{\"coins\": " + std::to_string(r.coins) + ", \"random\": " + std::to_string(r.random) +
                    ", \"capacity\": " + std::to_string(r.capacity) +
                    ", \"version\": " + std::to_string(r.version) + ", \"enemy\": [";
    auto escape = [&s](uint32_t unit) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "\\u%04x", unit);
        s += buf;
    };
    for (size_t i = 0; i < r.enemy.size(); ++i) {
        if (i > 0) s += ", ";
        s += '"';
        const std::string& id = r.enemy[i];
        for (size_t k = 0; k < id.size();) {
            // Made unsigned first: where char is signed, a byte from 0x80 up would be negative and
            // pass for ASCII.
            auto c = static_cast<uint8_t>(id[k]);
            uint32_t cp;
            // The lead byte tells the length of the sequence. The ids must be well-formed UTF-8,
            // as the continuation bytes are read without a check.
            size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            cp = len == 1 ? c : c & (0x7F >> len);
            for (size_t j = 1; j < len; ++j) cp = cp << 6 | (static_cast<uint8_t>(id[k + j]) & 0x3F);
            k += len;
            if (cp == '"' || cp == '\\') {
                s += '\\';
                s += static_cast<char>(cp);
            } else if (cp >= 0x20 && cp <= 0x7E) {
                s += static_cast<char>(cp);
            } else if (cp < 0x10000) {
                escape(cp);
            } else {
                // Beyond 16 bits a character takes two UTF-16 units. For U+1F47B the remainder is
                // 0xF47B: its upper bits, 0x3D, give d83d and its lower ten, 0x7B, give dc7b.
                escape(0xD800 + ((cp - 0x10000) >> 10));
                escape(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
        }
        s += '"';
    }
    return s + "]}";
}

dl::codec::GameData Make(int32_t coins, int32_t random, std::vector<std::string> ids, int32_t capacity) {
    dl::codec::GameData r;
    r.coins = coins;
    r.random = random;
    // Has to be read before ids is moved from on the next line.
    r.version = static_cast<int32_t>(ids.size());  // one change per Add
    r.enemy = std::move(ids);
    // A negative capacity asks for the one a list reaches by growing to this many ids; any other
    // value is taken as given, so 4 stays 4 even for an empty list.
    r.capacity = capacity < 0 ? dl::codec::GrownListCapacity(static_cast<int32_t>(r.enemy.size())) : capacity;
    return r;
}

struct InteropCase {
    const char* name;
    dl::codec::GameData record;
    int32_t peerCapacity;  // what the peer is asked for: -1 grows by Add
};

// googletest finds this through the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const InteropCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<InteropCase>& Cases() {
    static const std::vector<InteropCase> cases = {
        {"Typical", Make(120, 987654, {"banshee", "wendigo", "ghoul"}, -1), -1},
        {"EmptyList", Make(0, 0, {}, -1), -1},
        {"EmptyListWithSlots", Make(5, -5, {}, 4), 4},
        {"CapacityAboveCount", Make(1, 2, {"imp", "lich"}, 300), 300},
        {"GrownPastFour", Make(3, 4, {"a", "b", "c", "d", "e"}, -1), -1},
        {"NonAsciiIds", Make(7, 8, {"vampiro-ñ", "吸血鬼", "👻 phantom", "quote\" back\\slash"}, -1), -1},
        {"LongId", Make(9, 10, {std::string(200, 'z'), std::string(20000, 'y')}, -1), -1},
        {"RepeatedId", Make(11, 12, {"ghoul", "wraith", "ghoul", "ghoul"}, -1), -1},
        {"ExtremeNumbers", Make(INT32_MIN, INT32_MAX, {"x"}, 1), 1},
    };
    return cases;
}

class Interop : public testing::TestWithParam<InteropCase> {
protected:
    // Runs once before the suite's tests. A peer binary that is already there is used as it is,
    // without a look at its source.
    static void SetUpTestSuite() {
        if (!*kMono || fs::exists(kPeer)) return;
        // Run outside ctest, whose fixture normally builds the peer first.
        std::string out;
        int rc = RunCommand(ShellQuote(kMcs) + " -nologo -warnaserror -out:" + ShellQuote(kPeer) + " " +
                                ShellQuote(kPeerSource),
                            &out);
        ASSERT_EQ(rc, 0) << out;
    }

    void SetUp() override {
        if (!*kMono) GTEST_SKIP() << "mcs or mono was not found when configuring: interop not tested";
    }

    // The same label gives the same path throughout one test, so a file can be written and found
    // again by calling this twice, as in interop-Typical-ours-1234.bin.
    fs::path Scratch(const char* what) const {
        // Tests run side by side in processes of their own: the name must not be shared.
        return fs::path(kWorkDir) / (std::string("interop-") + GetParam().name + "-" + what + "-" +
                                     std::to_string(::getpid()) + ".bin");
    }

    // The arguments go to the shell as they are; callers quote whatever needs it.
    std::string Peer(const std::string& args, int* rc) const {
        std::string out;
        *rc = RunCommand(ShellQuote(kMono) + " " + ShellQuote(kPeer) + " " + args, &out);
        return out;
    }

    // Has the peer write the case's record with the .NET serializer.
    Bytes PeerWrites() const {
        // The version is not passed on: the peer's own list has to arrive at the same number.
        const auto& c = GetParam();
        std::string args = "write " + ShellQuote(Scratch("peer").string()) + " " +
                           std::to_string(c.record.coins) + " " + std::to_string(c.record.random) + " " +
                           std::to_string(c.peerCapacity);
        // Base64 keeps the command line plain ASCII, so ids with accents, quotes or backslashes do
        // not depend on the locale or on the peer's argument parsing.
        for (const auto& id : c.record.enemy) {
            args +=
                " " +
                ShellQuote(dl::codec::Base64Encode({reinterpret_cast<const uint8_t*>(id.data()), id.size()}));
        }
        int rc;
        std::string out = Peer(args, &rc);
        // An ASSERT cannot be used in a function that returns a value, so a failed run is recorded
        // here and the caller still goes on with whatever the file holds.
        EXPECT_EQ(rc, 0) << out;
        return ReadFile(Scratch("peer"));
    }
};

TEST_P(Interop, PeerReadsOurRecord) {
    WriteFile(Scratch("ours"), dl::codec::WriteSaveRecord(GetParam().record));
    int rc;
    std::string out = Peer("read " + ShellQuote(Scratch("ours").string()), &rc);
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out, Describe(GetParam().record) + "\n");
}

TEST_P(Interop, WeReadThePeersRecord) {
    Bytes theirs = PeerWrites();
    auto r = dl::codec::ReadSaveRecord(theirs);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(*r.value, GetParam().record);
}

// Equal content is not enough here: without repeated ids the two files must match byte for byte.
// With a repeated id only the peer's back reference is looked for, at any place in the file.
TEST_P(Interop, PeerWritesTheSameBytesAsWe) {
    const auto& ids = GetParam().record.enemy;
    bool repeated = false;
    for (size_t i = 0; i < ids.size(); ++i) {
        for (size_t j = 0; j < i; ++j) repeated = repeated || ids[i] == ids[j];
    }
    Bytes theirs = PeerWrites();
    if (!repeated) {
        EXPECT_EQ(theirs, dl::codec::WriteSaveRecord(GetParam().record));
        return;
    }
    // The peer writes a repeated string object once and then refers back to
    // it, which is what makes this case worth reading back above.
    const Bytes backReference = {0x09, 0x05, 0x00, 0x00, 0x00};
    EXPECT_NE(std::search(theirs.begin(), theirs.end(), backReference.begin(), backReference.end()),
              theirs.end());
}

// The case name becomes part of the test name, as in Records/Interop.PeerReadsOurRecord/Typical,
// so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Records, Interop, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
