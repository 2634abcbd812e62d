// The two executables on the path: neither loads the window's libraries for a headless start, and
// both play the same headless game. dreadlanes-headless refuses a window before it touches
// anything; dreadlanes hands a window start to its window binary with the same arguments, and tells
// where it looked when there is none.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/Files.h"

namespace dl {
namespace {

namespace fs = std::filesystem;
using testing::Quoted;

class HeadlessBinary : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "dreadlanes-headless-XXXXXX";
        // mkdtemp writes the final name over the XXXXXX in place, so root_ may be taken from
        // pattern only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    testing::CommandResult Run(const std::string& binary, const std::string& args) {
        // Standard input is /dev/null, so a binary that reads it gets end of file and cannot hang
        // the test. args goes to the shell as it is: callers quote their own paths.
        return testing::RunCaptured(Quoted(binary) + " " + args + " </dev/null", root_);
    }

    fs::path root_;
};

TEST_F(HeadlessBinary, RefusesAWindowBeforeItTouchesTheDataFolder) {
    // Only named here, never created, so if it exists after the runs the binary made it.
    const fs::path dir = root_ / "data";
    for (const std::string& args :
         {"--frames 3 --data-dir " + Quoted(dir.string()),
          "--memory-prefs --autoplay --screenshot " + Quoted((root_ / "a.png").string())}) {
        testing::CommandResult r = Run(DL_GAME_BINARY, args);
        EXPECT_EQ(r.code, 2) << args << "\n" << r.err;
        EXPECT_NE(r.err.find("only runs headless"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_FALSE(fs::exists(root_ / "a.png"));
}

TEST_F(HeadlessBinary, NeitherBinaryOnThePathLoadsALibraryOfTheWindow) {
    for (const std::string binary : {DL_GAME_BINARY, DL_WINDOW_BINARY}) {
        SCOPED_TRACE(binary);
        testing::CommandResult r = testing::RunCaptured("ldd " + Quoted(binary), root_);
        if (r.code != 0) {  // linked static: it loads no library at all
            EXPECT_NE(r.err.find("not a dynamic executable"), std::string::npos) << r.err;
            continue;
        }
        EXPECT_NE(r.out.find("libc.so"), std::string::npos) << r.out;
        EXPECT_FALSE(
            std::regex_search(r.out, std::regex(R"(lib(SDL2|GL|EGL|GLX|OpenGL|X11|png|asound|pulse))")))
            << r.out;
    }
}

// A copy of dreadlanes alone in a folder of the scratch space, with nothing beside it.
class HandOff : public HeadlessBinary {
protected:
    void SetUp() override {
        HeadlessBinary::SetUp();
        fs::create_directories(root_ / "bin");
        fs::copy_file(DL_WINDOW_BINARY, game());
    }
    fs::path game() const { return root_ / "bin" / "dreadlanes"; }
    testing::CommandResult Start(const std::string& args) { return Run(game().string(), args); }
    // A window binary that says how it was started.
    void PlaceWindowBinary(const fs::path& at) {
        fs::create_directories(at.parent_path());
        testing::WriteFile(at, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\"\n");
        fs::permissions(at, fs::perms::owner_all);
    }
};

TEST_F(HandOff, AWindowStartWithNoWindowBinaryTellsWhereItLookedAndTouchesNothing) {
    const fs::path dir = root_ / "data";
    testing::CommandResult r = Start("--frames 3 --data-dir " + Quoted(dir.string()));
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot start the window: no dreadlanes-window at " +
                         (root_ / "bin" / "dreadlanes-window").string() + " or "),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir));
    // The headless game needs nothing beside it.
    testing::CommandResult headless = Start("--headless --memory-prefs --seed 7 --frames 60 --dump");
    EXPECT_EQ(headless.code, 0) << headless.err;
    EXPECT_NE(headless.out.find("\"frame\":60"), std::string::npos) << headless.out;
}

TEST_F(HandOff, AWindowStartBecomesTheWindowBinaryWithTheSameArguments) {
    // Where the message says it looked second: where installing puts the window binary.
    testing::CommandResult lone = Start("--frames 3");
    std::smatch where;
    ASSERT_TRUE(std::regex_search(lone.err, where, std::regex(" or (/\\S+dreadlanes-window);"))) << lone.err;
    const fs::path installed = where[1].str();
    EXPECT_EQ(installed.parent_path().filename(), "dreadlanes") << installed;
    const std::string args = "--memory-prefs --seed 7 --frames 3 --screenshot 'a b.png'";
    const std::string expected = "--memory-prefs\n--seed\n7\n--frames\n3\n--screenshot\na b.png\n";
    struct Place {
        const char* what;
        fs::path at;
    };
    for (const Place& place :
         {Place{"as installed", installed}, Place{"as built", root_ / "bin" / "dreadlanes-window"}}) {
        SCOPED_TRACE(place.what);
        PlaceWindowBinary(place.at);
        testing::CommandResult r = Start(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, place.at.string() + "\n" + expected);
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(HeadlessBinary, PlaysTheSameGameAsTheWindowBinaryHeadless) {
    // The fixed seed and in-memory preferences give both binaries the same start, so their dumps
    // can be compared as whole strings. The check for frame 600 comes first, because two empty
    // outputs would be equal too.
    const std::string play = "--headless --memory-prefs --autoplay --seed 7 --frames 600 --dump";
    testing::CommandResult headless = Run(DL_GAME_BINARY, play);
    ASSERT_EQ(headless.code, 0) << headless.err;
    EXPECT_NE(headless.out.find("\"frame\":600"), std::string::npos) << headless.out;
    testing::CommandResult window = Run(DL_WINDOW_BINARY, play);
    ASSERT_EQ(window.code, 0) << window.err;
    EXPECT_EQ(window.out, headless.out);
}

}  // namespace
}  // namespace dl
