// --first-frame: the game shows its menu, says how long that took from the process's start, and
// quits before anything the first frame does not need, such as the sound, has begun. And the frames
// after it: the sound a window run starts after its first frame is made ready beside the frames,
// never in one of them.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "WindowTestSupport.h"
#include "app/Game.h"
#include "app/GameAudio.h"
#include "app/HeadlessDriver.h"
#include "tests/support/LogCheck.h"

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

// The sound's start held at its clips until the test lets it go; a watchdog lets it go after a
// while, so a start that held up the frames fails the test instead of hanging it.
struct HeldSound {
    HeldSound() {
        later.makeClips = [this] {
            clipsPriority = getpriority(PRIO_PROCESS, 0);
            clipsPolicy = sched_getscheduler(0);
            clipsThread = std::this_thread::get_id();
            gate.wait();
            clipsMade = true;
            return 42.0;
        };
        later.open = [this](audio::Mixer&) {
            openedAfterClips = clipsMade.load();
            openPriority = getpriority(PRIO_PROCESS, 0);
            openPolicy = sched_getscheduler(0);
            return Status::Fail("no device in this test");
        };
        watchdog = std::thread([this] {
            if (gate.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
                letGoByWatchdog = true;
                release.set_value();
            }
        });
    }
    ~HeldSound() {
        LetGo();
        watchdog.join();
    }
    void LetGo() {
        if (!letGo.exchange(true) && !letGoByWatchdog) release.set_value();
    }

    GameAudio::Later later;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::atomic<bool> letGo{false}, letGoByWatchdog{false}, clipsMade{false}, openedAfterClips{false};
    std::atomic<int> clipsPriority{0}, openPriority{0}, clipsPolicy{-1}, openPolicy{-1};
    std::thread::id clipsThread;
    std::thread watchdog;
};

TEST(FirstFrame, FramesGoOnWhileTheSoundIsMadeReadyAndItIsHeardFromTheFrameAfter) {
    MemoryPreferences prefs;
    Game game(prefs);
    testing::LogCheck log(game.world().log());
    HeadlessDriver driver(game);
    HeldSound held;
    const int framesPriority = getpriority(PRIO_PROCESS, 0);
    std::optional<GameAudio> sound;
    sound.emplace(game.world(), held.later);
    driver.SetStepper([&](World& world) {
        world.Step();
        sound->AfterStep();
    });

    ASSERT_TRUE(driver.Step(90));  // a second and a half of the menu, with the clips still in the making
    EXPECT_EQ(driver.frames(), 90);
    EXPECT_FALSE(held.letGoByWatchdog) << "the frames waited for the clips";
    EXPECT_FALSE(sound->heard());
    EXPECT_FALSE(log.LoggedSince(0, "sound:")) << log.Tail();

    held.LetGo();
    sound->WaitForStart();
    EXPECT_NE(held.clipsThread, std::this_thread::get_id());
    EXPECT_EQ(held.clipsPriority, std::min(framesPriority + 10, 19));
    // Idle time only, which any thread may ask for; the device's thread stays as the frames'.
    EXPECT_EQ(held.clipsPolicy, SCHED_IDLE);
    EXPECT_EQ(held.openPolicy, sched_getscheduler(0));
    EXPECT_TRUE(held.openedAfterClips);
    // The device's own thread takes its priority from the thread that opens it.
    EXPECT_EQ(held.openPriority, framesPriority);
    EXPECT_FALSE(sound->heard()) << "heard only from a frame";
    const size_t mark = log.Mark();
    driver.Step(1);
    EXPECT_TRUE(sound->heard());
    EXPECT_TRUE(
        log.LoggedSince(mark, "sound: " + std::to_string(clips::All().size()) + " clips made in 42 ms"))
        << log.Tail();
    EXPECT_TRUE(log.LoggedSince(mark, "sound: no audio device (no device in this test), playing silent"))
        << log.Tail();
    driver.Step(5);
}

TEST(FirstFrame, ARunThatEndsBeforeItsSoundIsReadyWaitsForTheStartAndHearsNothing) {
    MemoryPreferences prefs;
    Game game(prefs);
    testing::LogCheck log(game.world().log());
    HeldSound held;
    std::atomic<bool> opened{false};
    held.later.open = [&](audio::Mixer&) {
        opened = held.clipsMade.load();
        return Status::Ok();
    };
    std::optional<GameAudio> sound;
    sound.emplace(game.world(), held.later);
    sound->AfterStep();
    std::thread letGoSoon([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        held.LetGo();
    });
    sound.reset();  // waits for the start, which still opens what it was given, after the clips
    letGoSoon.join();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(held.letGoByWatchdog);
    EXPECT_FALSE(log.LoggedSince(0, "sound:")) << log.Tail();
}

}  // namespace
}  // namespace dl::test
