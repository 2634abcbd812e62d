// The two executables: dreadlanes-headless plays the headless game of dreadlanes without loading
// the window's libraries, and refuses a window before it touches anything.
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

TEST_F(HeadlessBinary, LoadsNoLibraryOfTheWindow) {
    testing::CommandResult r = testing::RunCaptured("ldd " + Quoted(DL_GAME_BINARY), root_);
    if (r.code != 0) {  // linked static: it loads no library at all
        EXPECT_NE(r.err.find("not a dynamic executable"), std::string::npos) << r.err;
        return;
    }
    // Proves that ldd listed something; on empty output the negative search below would pass
    // without testing anything.
    EXPECT_NE(r.out.find("libc.so"), std::string::npos) << r.out;
    EXPECT_FALSE(std::regex_search(r.out, std::regex(R"(lib(SDL2|GL|EGL|GLX|OpenGL|X11|png|asound|pulse))")))
        << r.out;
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
