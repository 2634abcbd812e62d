// A purchase paid but not yet taken by the game survives the game being killed, and is granted
// exactly once at the next start: the game itself, on a data folder of its own.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class OwedPurchase : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "dreadlanes-owed-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Script(const std::string& name, const std::string& text) {
        const std::string path = dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    // The last dump of a run to its end.
    std::string RunToEnd(const std::string& script) {
        const std::string cmd = std::string(DL_GAME_BINARY) + " --headless --seed 3 --data-dir " + dir +
                                " --script " + script + " 2>/dev/null";
        FILE* p = ::popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        EXPECT_EQ(::pclose(p), 0);
        return out;
    }
};

TEST_F(OwedPurchase, SurvivesAKillAndIsGrantedOnceAtTheNextStart) {
    // The store holds the paid purchase back, as when the game dies before it hears of it; then
    // the script waits for the kill.
    const std::string buy =
        Script("buy.txt",
               "store hold\nframes 10\nclick Shop\nclick CoinsTab\nclick Buy150\nclick StoreConfirm\n"
               "frames 5\ndump\nframes 100000000\n");
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        if (FILE* quiet = std::fopen("/dev/null", "w")) ::dup2(::fileno(quiet), 2);
        ::execl(DL_GAME_BINARY, DL_GAME_BINARY, "--headless", "--seed", "3", "--data-dir", dir.c_str(),
                "--script", buy.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    FILE* from = ::fdopen(out[0], "r");
    std::string line;
    char buf[1 << 16];
    if (std::fgets(buf, sizeof buf, from)) line = buf;
    // Killed while the game is still playing, with the purchase owed.
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::fclose(from);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_NE(line.find(R"("pending":[{"transaction":1,"product":"150c"}])"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("Balance":"0")"), std::string::npos) << line;

    const std::string look = Script("look.txt", "frames 10\ndump\n");
    for (int start = 0; start < 2; ++start) {
        const std::string dump = RunToEnd(look);
        EXPECT_NE(dump.find(R"("Balance":"150")"), std::string::npos) << "start " << start << ": " << dump;
        EXPECT_NE(dump.find(R"("pending":[])"), std::string::npos) << dump;
    }
}

}  // namespace
