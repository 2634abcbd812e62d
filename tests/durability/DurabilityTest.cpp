// kill -9 at random moments while the game picks up coins and saves: after every kill the record
// must read back whole, and hold at least every coin the storage thread had reported on disk.
//
//     DL_DURABILITY_KILLS=2000 ./build/dev/tests/durability/durability_tests
//
// runs the loop longer by hand; the suite runs a few hundred kills.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

struct Heard {
    long long start = -1, lastPickup = -1, lastDurable = -1;
    bool damaged = false;
};

Heard Parse(const std::string& text) {
    Heard h;
    std::istringstream in(text);
    std::string word;
    long long n = 0;
    while (in >> word >> n) {
        if (word == "start") h.start = n;
        if (word == "pickup") h.lastPickup = n;
        if (word == "durable") h.lastDurable = std::max(h.lastDurable, n);
        if (word == "damaged") h.damaged = true;
    }
    return h;
}

// Runs the child until it has read its record back (or for 5 s at most, or until it ends), then for
// `ms` more, kills it, and returns what it printed. Waiting for the read-back keeps the kills in the
// saves however slow a loaded machine starts the process.
std::string RunAndKill(const std::string& dir, int ms) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(DL_DURABILITY_CHILD, DL_DURABILITY_CHILD, dir.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (out.find("start ") == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(ms * 1000));
    ::kill(pid, SIGKILL);
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return out;
}

TEST(Durability, KilledAtRandomTheRecordReadsBackWholeWithEveryCoinReportedOnDisk) {
    const char* env = std::getenv("DL_DURABILITY_KILLS");
    const int kills = env ? std::atoi(env) : 200;
    std::string pattern = ::testing::TempDir() + "dreadlanes-kill-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string dir = pattern;
    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> delay(5, 60);

    long long previousDurable = 0, previousPickup = 0, lostInFlight = 0, readBack = 0;
    for (int i = 0; i < kills; ++i) {
        const Heard h = Parse(RunAndKill(dir, delay(rng)));
        if (h.start < 0) continue;  // killed before it read anything back
        ++readBack;
        ASSERT_FALSE(h.damaged) << "kill " << i << ": the record did not read back";
        ASSERT_GE(h.start, previousDurable) << "kill " << i << ": coins reported on disk were lost";
        ASSERT_LE(h.start, std::max(previousPickup, previousDurable))
            << "kill " << i << ": coins from nowhere";
        lostInFlight += std::max(previousPickup, h.start) - h.start;
        previousDurable = std::max(h.start, h.lastDurable);
        previousPickup = std::max(h.start, h.lastPickup);
    }
    std::printf(
        "%d kills, %lld read back, 0 unreadable, 0 lost beyond the saves in flight (%lld in flight lost)\n",
        kills, readBack, lostInFlight);
    EXPECT_GT(readBack, kills / 2);
    fs::remove_all(dir);
}

}  // namespace
