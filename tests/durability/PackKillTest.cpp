// kill -9 at random moments while the game buys packs and reveals them: after every kill the next
// start must find each pack paid for with its card, held or granted then, and no card given twice.
// The child draws only cards the record lacks, so the record's worth (coins plus each card's price)
// stays what the first start gave it.
//
//     DL_PACK_KILLS=1000 ./build/dev/tests/durability/durability_tests --gtest_filter='PackKills*'
//
// runs the loop longer by hand.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The authored record's two bronze cards, then the coins the child gives a new record.
constexpr long long kAuthoredWorth = 40;
constexpr long long kToppedUpWorth = 10000 + kAuthoredWorth;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The last number said for each word; "paid" and "closed" counted.
struct Said {
    std::map<std::string, long long> last, count;
};

Said Parse(const std::string& text) {
    Said said;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::string word = line.substr(0, space);
        said.last[word] = std::atoll(line.c_str() + space + 1);
        ++said.count[word];
    }
    return said;
}

// Starts the child on the folder with its output in a file, lets it run `ms` once it has said how its
// record read back (5 s at most for that), kills it and gives back what it said.
std::string KillAfter(const fs::path& dir, const fs::path& said, std::chrono::milliseconds ms) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string folder = dir.string();
    char* args[] = {const_cast<char*>(DL_PACK_CHILD), const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, DL_PACK_CHILD, &files, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return {};
    using Clock = std::chrono::steady_clock;
    for (const auto giveUp = Clock::now() + std::chrono::seconds(5);
         Clock::now() < giveUp && Slurp(said).find("coins ") == std::string::npos;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(ms);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return Slurp(said);
}

// A folder of its own for the child's data and what it says.
fs::path MadeFolder() {
    std::string pattern = ::testing::TempDir() + "dreadlanes-pack-kill-XXXXXX";
    return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

TEST(PackKills, KilledAroundPurchasesNoPackIsPaidWithoutItsCardAndNoCardComesTwice) {
    const int kills = std::getenv("DL_PACK_KILLS") ? std::atoi(std::getenv("DL_PACK_KILLS")) : 100;
    const fs::path root = MadeFolder();
    ASSERT_FALSE(root.empty());
    const fs::path dir = root / "data", said = root / "said";
    std::mt19937 rng(std::random_device{}());
    // From the tap on the pack to the closed screen is some 200 frames, a frame a millisecond.
    std::uniform_int_distribution<int> delay(0, 300);

    long long readBack = 0, granted = 0, paid = 0, closed = 0, folders = 1;
    bool toppedUp = false;
    for (int i = 0; i < kills; ++i) {
        const Said s = Parse(KillAfter(dir, said, std::chrono::milliseconds(delay(rng))));
        if (!s.last.count("coins")) continue;  // killed before its record read back
        ++readBack;
        const long long worth = s.last.at("start");
        if (worth == kAuthoredWorth && s.last.at("coins") == 0) {
            ASSERT_FALSE(toppedUp) << "kill " << i << ": every coin and card gone";
        } else {
            ASSERT_EQ(worth, kToppedUpWorth)
                << "kill " << i << ": "
                << (worth < kToppedUpWorth ? "a pack paid for without its card" : "a card for nothing");
            toppedUp = true;
        }
        ASSERT_FALSE(s.last.count("twice")) << "kill " << i << ": a card held twice";
        granted += s.last.count("granted");
        paid += s.count.count("paid") ? s.count.at("paid") : 0;
        closed += s.count.count("closed") ? s.count.at("closed") : 0;
        if (s.last.count("full")) {
            fs::remove_all(dir);  // every card held: a new record for the next rounds
            toppedUp = false;
            ++folders;
        }
    }
    std::printf(
        "%d kills, %lld read back, %lld packs paid, %lld closed, %lld owed cards granted at the next start, "
        "%lld records; 0 packs lost, 0 cards twice\n",
        kills, readBack, paid, closed, granted, folders);
    EXPECT_GT(readBack, kills / 2);
    EXPECT_GT(granted, 0) << "no kill landed in a reveal";
    fs::remove_all(root);
}

}  // namespace
