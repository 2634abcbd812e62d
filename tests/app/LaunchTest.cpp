// The dreadlanes executable on fresh data folders: every install draws a coin multiplier of its own,
// the seed a run logs replays it, and a given seed plays the same game twice.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/Json.h"
#include "tests/support/Files.h"

namespace dl {
namespace {

namespace fs = std::filesystem;

// Launches the built game as a child process and judges it from outside, by exit code, stdout and
// stderr. The fixture gives each test a temporary root and hands out numbered data folders below
// it. A run's stderr yields its seed, while the saved multiplier is read by a second launch on the
// same folder, so that launch must come after the run has ended.
fs::path GameBinary() {
    return DL_GAME_BINARY;
}

using testing::Quoted;

class Launch : public ::testing::Test {
protected:
    using Result = testing::CommandResult;

    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "dreadlanes-launch-XXXXXX";
        // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer;
        // root_ is set only once the folder exists.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ASSERT_TRUE(fs::exists(GameBinary())) << GameBinary() << " is missing: build the dreadlanes target";
    }
    void TearDown() override {
        // With an error code remove_all reports a failure here instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // A data folder no run has seen.
    std::string FreshDir() {
        fs::path dir = root_ / ("data" + std::to_string(++dirs_));
        fs::create_directories(dir);
        return dir.string();
    }

    Result Run(const std::string& args) {
        // The arguments go in unquoted so they can hold several options; callers quote paths
        // themselves. Empty stdin gives a read end of file at once.
        return testing::RunCaptured(Quoted(GameBinary().string()) + " " + args + " </dev/null", root_);
    }

    // The multiplier of the record saved in that folder.
    int SavedRandom(const std::string& dir) {
        Result show = Run("save show --data-dir " + Quoted(dir));
        EXPECT_EQ(show.code, 0) << show.err;
        auto record = json::Parse(show.out);
        EXPECT_TRUE(record) << record.error << "\n" << show.out;
        const json::Object* fields = record ? record.value->object() : nullptr;
        auto random = fields ? fields->find("random") : json::Object::const_iterator{};
        // 0 lies outside the 1 to 99 the caller expects, so a missing field fails there too.
        if (!fields || random == fields->end() || !random->second.number()) return 0;
        return static_cast<int>(*random->second.number());
    }

    static std::string LoggedSeed(const std::string& err) {
        std::smatch m;
        // Both numbers must agree: "random seed 42 (replay with --seed 42)" and a newline give
        // "42", anything else an empty string.
        if (!std::regex_search(err, m, std::regex(R"(random seed (\d+) \(replay with --seed (\d+)\)\n)")) ||
            m[1] != m[2])
            return "";
        return m[1];
    }

private:
    fs::path root_;
    int dirs_ = 0;
};

TEST_F(Launch, FreshInstallsDrawTheirOwnMultiplierAndLogTheSeed) {
    std::set<int> drawn;
    for (int i = 0; i < 5; ++i) {
        const std::string dir = FreshDir();
        Result run = Run("--headless --frames 5 --data-dir " + Quoted(dir));
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_NE(LoggedSeed(run.err), "") << run.err;
        int random = SavedRandom(dir);
        EXPECT_GE(random, 1);
        EXPECT_LE(random, 99);
        drawn.insert(random);
    }
    // Five alike would come once in about 10^8 tries; a constant seed gives them every time.
    EXPECT_GT(drawn.size(), 1u);
}

TEST_F(Launch, TheLoggedSeedReplaysARunAndAGivenSeedPlaysTheSameGameTwice) {
    const std::string play = " --headless --autoplay --frames 1200 --dump --data-dir ";
    Result first = Run(play + Quoted(FreshDir()));
    ASSERT_EQ(first.code, 0) << first.err;
    const std::string seed = LoggedSeed(first.err);
    ASSERT_NE(seed, "") << first.err;
    // Proves the dump reached the last frame, so the comparisons below cannot pass on two empty
    // outputs.
    ASSERT_NE(first.out.find("\"frame\":1200"), std::string::npos) << first.out;

    // A new folder again, so no save from the first run can alter the replay.
    Result replay = Run("--seed " + seed + play + Quoted(FreshDir()));
    ASSERT_EQ(replay.code, 0) << replay.err;
    EXPECT_EQ(replay.out, first.out);
    Result again = Run("--seed " + seed + play + Quoted(FreshDir()));
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out, replay.out);
}

}  // namespace
}  // namespace dl
