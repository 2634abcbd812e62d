// How the window starts on a machine other than ours: the font wherever fontconfig finds it, a
// failure a player sees without a terminal, and a first window that fits the display.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "WindowTestSupport.h"
#include "platform/sdl/FontFile.h"
#include "platform/storage/SqlitePreferences.h"
#include "tests/support/LogCheck.h"

namespace dl::test {
namespace {

namespace fs = std::filesystem;

const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A fontconfig configuration that knows one folder only, with what it is given inside.
struct FontFolder {
    explicit FontFolder(const std::string& name, bool withFont) : dir(TempPath(name)) {
        fs::remove_all(dir);
        fs::create_directories(dir + "/fonts");
        if (withFont) fs::copy_file(kSystemFont, dir + "/fonts/Moved.ttf");
        std::ofstream(dir + "/fonts.conf")
            << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << dir << "/fonts</dir><cachedir>" << dir
            << "/cache</cachedir></fontconfig>\n";
    }
    ~FontFolder() { fs::remove_all(dir); }
    std::string conf() const { return dir + "/fonts.conf"; }
    std::string font() const { return dir + "/fonts/Moved.ttf"; }
    std::string dir;
};

// The game as the tests start it: it unloads its GL driver on the way out, whose leaks and threads
// are not ours to judge.
const std::string kGame =
    std::string("ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=report_bugs=0 ") + DL_GAME_BINARY;

bool IsFile(const std::string& path) {
    return fs::is_regular_file(path);
}

std::string RunShell(const std::string& cmd, int* code) {
    std::string out;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = pclose(p);
    *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(WindowStart, FontComesFromFontconfigThenTheFallbacksThenANamedFailure) {
    if (!IsFile(kSystemFont)) GTEST_SKIP() << "no " << kSystemFont << " to copy";
    const FontFolder moved("moved", true), empty("empty", false);
    const std::string missing = empty.dir + "/none.ttf";
    struct Case {
        const char* what;
        std::string conf;
        std::vector<std::string> fallbacks;
        std::vector<std::string> refused;  // files that exist but do not open as a font
        std::string found;                 // empty: a failure
    } cases[] = {
        {"fontconfig's folder before the fallbacks", moved.conf(), {kSystemFont}, {}, moved.font()},
        {"a fallback where fontconfig knows no font", empty.conf(), {missing, kSystemFont}, {}, kSystemFont},
        {"a fallback where fontconfig's match does not open",
         moved.conf(),
         {kSystemFont},
         {moved.font()},
         kSystemFont},
        {"nothing anywhere", empty.conf(), {missing}, {}, ""},
    };
    const char* before = std::getenv("FONTCONFIG_FILE");
    const std::string saved = before ? before : "";
    for (const Case& c : cases) {
        setenv("FONTCONFIG_FILE", c.conf.c_str(), 1);
        sdl::FontSearch search;
        search.fallbacks = c.fallbacks;
        auto found = sdl::FindFont(search, [&](const std::string& path) {
            return IsFile(path) && std::find(c.refused.begin(), c.refused.end(), path) == c.refused.end();
        });
        if (c.found.empty()) {
            ASSERT_FALSE(found) << c.what;
            // Says what was looked for, where, and what to install.
            EXPECT_NE(found.error.find("fontconfig"), std::string::npos) << found.error;
            EXPECT_NE(found.error.find(missing), std::string::npos) << found.error;
            EXPECT_NE(found.error.find("install"), std::string::npos) << found.error;
        } else {
            ASSERT_TRUE(found) << c.what << ": " << found.error;
            EXPECT_EQ(*found.value, c.found) << c.what;
        }
    }
    if (before)
        setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else
        unsetenv("FONTCONFIG_FILE");
}

// The game run in a mount namespace where the system's font folder is empty: the same font,
// found through fontconfig in a folder of its own, draws the same picture.
TEST(WindowStart, DrawsItsTextWithTheSystemFontFolderHidden) {
    DL_NEED_DISPLAY();
    if (!IsFile(kSystemFont)) GTEST_SKIP() << "no " << kSystemFont;
    int code = -1;
    RunShell("unshare -m true", &code);
    if (code != 0) GTEST_SKIP() << "no mount namespace here (needs root)";
    const FontFolder moved("hidden", true);
    const std::string game = kGame + " --memory-prefs --seed 1 --frames 600 --script " DL_SOURCE_DIR
                                     "/docs/screens/menu-focus.txt --screenshot ";
    const std::string plain = moved.dir + "/plain.png", hidden = moved.dir + "/hidden.png";
    const std::string folder = fs::path(kSystemFont).parent_path().string();
    std::string out = RunShell(game + plain, &code);
    ASSERT_EQ(code, 0) << out;
    out = RunShell("unshare -m sh -c 'mount -t tmpfs none " + folder + " && test ! -e " + kSystemFont +
                       " && FONTCONFIG_FILE=" + moved.conf() + " " + game + hidden + "'",
                   &code);
    ASSERT_EQ(code, 0) << out;
    sdl::PngImage a, b;
    ASSERT_TRUE(Done(a.Read(plain)));
    ASSERT_TRUE(Done(b.Read(hidden)));
    EXPECT_TRUE(a.width == b.width && a.height == b.height && a.rgb == b.rgb)
        << "the menu's text differs with the font found through fontconfig";

    // And with no font anywhere, a refusal that says so.
    const FontFolder empty("hidden-empty", false);
    out = RunShell("unshare -m sh -c 'mount -t tmpfs none " + folder + " && FONTCONFIG_FILE=" + empty.conf() +
                       " " + kGame + " --memory-prefs --frames 5 --screenshot " + empty.dir + "/x.png'",
                   &code);
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("no font to draw with"), std::string::npos) << out;
}

// Whether a window titled title is on the display, by the X server's own list.
bool Shown(const std::string& title) {
    int code = -1;
    const std::string tree = RunShell("xwininfo -root -tree", &code);
    return code == 0 && tree.find("\"" + title + "\"") != std::string::npos;
}

// A start refused because another copy holds the data folder: a scripted run says so on stderr and
// exits; a run played until its window closes puts it in a box too, which waits for the player.
TEST(WindowStart, RefusedStartIsBoxedOnlyForAPlayer) {
    DL_NEED_DISPLAY();
    if (std::getenv("DL_NO_XVFB")) GTEST_SKIP() << "a message box needs a real X display";
    const std::string dir = TempPath("data");
    fs::remove_all(dir);
    auto held = SqlitePreferences::Open(dir);
    ASSERT_TRUE(held) << held.error;

    int code = -1;
    const std::string out = RunShell(kGame + " --data-dir " + dir + " --frames 5", &code);
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find(dir), std::string::npos) << out;

    int found = -1;
    RunShell("command -v xwininfo && xlsfonts -fn '-*-*-medium-r-normal--*-120-*-*-*-*-*-*'", &found);
    // SDL draws its box with the X server's own fonts, which a bare virtual display may lack.
    if (found != 0) GTEST_SKIP() << "no xwininfo to see the box with, or no core fonts on this display";
    ASSERT_FALSE(Shown("Dread Lanes"));
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setpgid(0, 0);  // the box may be drawn by a child of its own
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        setenv("TSAN_OPTIONS", "report_bugs=0", 1);
        execl(DL_GAME_BINARY, DL_GAME_BINARY, "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    bool boxed = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!boxed && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        boxed = Shown("Dread Lanes");
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the game left without waiting on its box";
    }
    // A box waiting for its click still stops when asked to.
    kill(pid, SIGTERM);
    bool stopped = false;
    for (int i = 0; i < 50 && !stopped; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int status = 0;
        stopped = waitpid(pid, &status, WNOHANG) == pid;
    }
    kill(-pid, SIGKILL);
    if (!stopped) waitpid(pid, nullptr, 0);
    EXPECT_TRUE(boxed) << "no box on the display";
    EXPECT_TRUE(stopped) << "the box held off SIGTERM";
    fs::remove_all(dir);
}

TEST(WindowStart, FitsThePhonesShapeIntoTheUsableArea) {
    struct Case {
        sdl::Size want, area, got;
    } cases[] = {
        {{540, 960}, {1280, 1024}, {540, 960}},  // fits as it is
        {{540, 960}, {1280, 800}, {450, 800}},
        {{540, 960}, {1280, 770}, {432, 768}},  // a panel takes some of the height
        {{540, 960}, {500, 2000}, {495, 880}},  // narrow
        {{540, 960}, {8, 15}, {8, 14}},         // smaller than one step of its shape
        {{100, 37}, {50, 50}, {50, 18}},        // lowest terms larger than the area
        {{1080, 1920}, {1280, 1024}, {576, 1024}},
    };
    for (const Case& c : cases) {
        const sdl::Size got = sdl::FitWithin(c.want, c.area);
        EXPECT_EQ(got, c.got) << c.want.width << "x" << c.want.height << " in " << c.area.width << "x"
                              << c.area.height << " gave " << got.width << "x" << got.height;
        EXPECT_LE(got.width, c.area.width);
        EXPECT_LE(got.height, c.area.height);
    }
}

// A shown window asked for the phone's shape at more than the display holds opens fitted to it;
// one that is not to fit keeps its size.
TEST(WindowStart, ShownWindowFitsTheDisplay) {
    DL_NEED_DISPLAY();
    SDL_Rect usable{};
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const sdl::Size tall{usable.h * 9 / 16 * 2, usable.h * 2};
    for (bool fit : {true, false}) {
        MemoryPreferences prefs;
        World world(prefs);
        dl::testing::LogCheck log(world.log());
        sdl::WindowConfig config;
        config.width = tall.width;
        config.height = tall.height;
        config.fitDisplay = fit;
        config.pacing = fit ? sdl::WindowConfig::Pacing::RealTime : sdl::WindowConfig::Pacing::Unpaced;
        sdl::Window window(world, config);
        ASSERT_TRUE(Done(window.Open()));
        int w = 0, h = 0;
        SDL_GetWindowSize(window.window(), &w, &h);
        const sdl::Size want = fit ? sdl::FitWithin(tall, {usable.w, usable.h}) : tall;
        EXPECT_EQ(w, want.width) << (fit ? "fitted" : "as asked");
        EXPECT_EQ(h, want.height) << (fit ? "fitted" : "as asked");
        if (fit) {
            EXPECT_LE(h, usable.h);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace dl::test
