// --first-frame: the game shows its menu, says how long that took from the process's start, and
// quits before anything the first frame does not need, such as the sound, has begun.
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <string>

#include "WindowTestSupport.h"

namespace dl::test {
namespace {

struct Outcome {
    int code = -1;
    std::string out, log;
};

Outcome RunGame(const std::string& args) {
    const std::string log = TempPath("first-frame.log");
    // The game unloads its GL driver on the way out, whose leaks and threads are not ours to judge.
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=report_bugs=0 " +
                            std::string(DL_GAME_BINARY) + " --memory-prefs " + args + " 2>" + log;
    Outcome o;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return o;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) o.out.append(buf, n);
    const int status = pclose(p);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* f = std::fopen(log.c_str(), "r")) {
        while (size_t n = fread(buf, 1, sizeof buf, f)) o.log.append(buf, n);
        std::fclose(f);
    }
    return o;
}

TEST(FirstFrame, PrintsTheTimeToTheMenuAndQuitsBeforeTheSoundStarts) {
    DL_NEED_DISPLAY();
    const Outcome o = RunGame("--first-frame");
    ASSERT_EQ(o.code, 0) << o.out << o.log;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(o.out, m, std::regex(R"(first frame ([0-9]+\.[0-9]) ms\n)"))) << o.out;
    EXPECT_GT(std::stod(m[1]), 0);
    // The clips and the device would have logged themselves had they come first.
    EXPECT_EQ(o.log.find("sound:"), std::string::npos) << o.log;
    EXPECT_EQ(o.log.find("error: "), std::string::npos) << o.log;
}

TEST(FirstFrame, IsRefusedWhereNoWindowIsShown) {
    for (const char* other : {"--headless", "--bench-frames 10", "--frames 1 --screenshot x.png"}) {
        const Outcome o = RunGame(std::string("--first-frame ") + other);
        EXPECT_EQ(o.code, 2) << other;
        EXPECT_NE(o.log.find("--first-frame"), std::string::npos) << other << ": " << o.log;
    }
}

}  // namespace
}  // namespace dl::test
