// The save faults a player meets, through the dreadlanes executable on real data folders: a damaged
// record, a locked or damaged database, a second copy of the game, the final save at quit and the
// save tool's command line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "tests/support/Files.h"

namespace dl {
namespace {

namespace fs = std::filesystem;

using testing::Quoted;
using testing::ReadFile;
using testing::WriteFile;

// Each test gets a temporary root of its own, with the data folder as a child of it. The input and
// script files lie beside that folder, not in it, so listings of dir_ hold only what the game put
// there. The data folder itself is not made here: the first run of a test starts without it.
class SaveFault : public ::testing::Test {
protected:
    using Result = testing::CommandResult;

    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "dreadlanes-saves-XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a
        // writable string. root_ is set only after that succeeds.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        dir_ = (root_ / "data").string();
    }
    void TearDown() override {
        // The error_code form keeps a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The command goes through a shell, so callers quote every path in args. Standard input always
    // comes from a file rewritten for each call: with no input the program meets end of file at
    // once instead of waiting on a terminal.
    Result Run(const std::string& args, const std::string& input = "") {
        const fs::path in = root_ / "in.txt";
        WriteFile(in, input);
        return testing::RunCaptured(Quoted(DL_GAME_BINARY) + " " + args + " <" + Quoted(in.string()), root_);
    }
    // The seed is fixed so that runs repeat. The script file is overwritten by each call, and
    // extra goes last on the command line for flags such as --dump.
    Result Headless(const std::string& script, const std::string& extra = "") {
        const fs::path file = root_ / "script.txt";
        WriteFile(file, script);
        return Run("--headless --seed 7 --data-dir " + Quoted(dir_) + " --script " + Quoted(file.string()) +
                   " " + extra);
    }
    // The multiplier and balance `save show` prints, as "random R balance B", or its error.
    std::string Shown() {
        // A failure comes back as text, so a comparison with an earlier result prints the tool's
        // own error. The balance must be digits: a null one also ends as "show failed", with code
        // 0.
        Result show = Run("save show --data-dir " + Quoted(dir_));
        std::smatch m;
        if (show.code != 0 ||
            !std::regex_search(show.out, m, std::regex(R"("random":(\d+),"balance":(\d+))")))
            return "show failed (" + std::to_string(show.code) + "): " + show.err;
        return "random " + m[1].str() + " balance " + m[2].str();
    }
    std::string db() const { return dir_ + "/prefs.sqlite3"; }

    fs::path root_;
    std::string dir_;
};

TEST_F(SaveFault, ADamagedRecordIsKeptAsideAndCoinsCountAgain) {
    // The script stores text that is no record under "data" before the frames run. The game must
    // still finish with code 0.
    Result run = Headless("pref data %%%\nframes 5\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("\"data\" could not be read"), std::string::npos) << run.err;
    const std::string shown = Shown();
    // A fresh record has a multiplier from 1 to 99, so the pattern takes one nonzero digit or two
    // digits without a leading zero; 0 and 100 both fail it.
    EXPECT_TRUE(std::regex_match(shown, std::regex(R"(random ([1-9]|[1-9]\d) balance 0)"))) << shown;
    Result show = Run("save show --data-dir " + Quoted(dir_));
    EXPECT_NE(show.err.find("\"%%%\""), std::string::npos) << "show names the kept text: " << show.err;
}

TEST_F(SaveFault, ALockedDatabaseFailsLoudlyAndTheNextRunSavesWhatWasKept) {
    // This run creates the database, so that there is one to lock.
    ASSERT_EQ(Headless("frames 2\n").code, 0);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &holder), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. Other
    // connections can still read, so the game can load and then fails when it saves.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto t0 = std::chrono::steady_clock::now();
    Result locked = Headless("frames 2\nclick Start\nframes 120\n", "--dump");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The lock is released before the results are checked, because the next run needs the database
    // free.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(locked.code, 1) << "a lost save is no success";
    EXPECT_NE(locked.err.find("cannot save preferences"), std::string::npos) << locked.err;
    EXPECT_NE(locked.err.find("locked"), std::string::npos) << locked.err;
    EXPECT_NE(locked.err.find("progress was not saved"), std::string::npos) << locked.err;
    EXPECT_LT(seconds, 10) << "the frames never wait on the lock";

    Result next = Headless("frames 2\n", "--dump");
    ASSERT_EQ(next.code, 0) << next.err;
    // "played" is the key under which a saved run count shows in the dump, as the test of quitting
    // below relies on. Its absence means nothing of the count reached the database.
    EXPECT_EQ(next.out.find("\"played\""), std::string::npos)
        << "the locked run's count was lost, and said so: " << next.out;
}

TEST_F(SaveFault, ASecondCopyOnTheSameFolderIsRefusedNamingIt) {
    ASSERT_EQ(Headless("frames 2\n").code, 0);
    // The first copy says its seed once it holds the folder; only then does the second start, so
    // neither can beat the other to it.
    const std::string firstErr = (root_ / "first.txt").string();
    // A direct fork and exec makes the child's pid the game's own, so the kill below hits the game
    // and not a shell around it. It is given no frame count, and its messages go to a file the
    // parent can poll while it runs.
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        const int errFile = ::open(firstErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(devnull, 1);
        ::dup2(errFile, 2);
        ::execl(DL_GAME_BINARY, DL_GAME_BINARY, "--headless", "--data-dir", dir_.c_str(),
                static_cast<char*>(nullptr));
        // Reached only if exec fails. _Exit ends the child without running the test program's exit
        // handlers or flushing its copied buffers.
        std::_Exit(127);
    }
    // The wait is bounded at 1000 turns of 10 ms, about ten seconds, so a first copy that never
    // starts cannot hang the test.
    for (int i = 0; i < 1000 && ReadFile(firstErr).find("random seed") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Both commands run while the first copy is alive, but their results are checked only after it
    // is killed and reaped, so no failed check can leave it running.
    Result second = Run("--headless --frames 3 --data-dir " + Quoted(dir_));
    Result show = Run("save show --data-dir " + Quoted(dir_));
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.err.find("'" + dir_ + "'"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("another copy of the game"), std::string::npos) << second.err;
    EXPECT_EQ(show.code, 1);
    EXPECT_NE(show.err.find("another copy of the game"), std::string::npos) << show.err;
    // SIGKILL gives the first copy no chance to tidy up, so its hold on the folder has to end with
    // the process itself.
    EXPECT_EQ(Run("--headless --frames 3 --data-dir " + Quoted(dir_)).code, 0)
        << "free once the first is gone";
}

TEST_F(SaveFault, ADamagedDatabaseIsLeftAsItWasAndRecoverRebuildsItFromTheLastGoodCopy) {
    ASSERT_EQ(Headless("frames 2\n").code, 0);
    const std::string before = Shown();
    ASSERT_TRUE(fs::exists(dir_ + "/prefs.backup.sqlite3"));
    std::string garbage;
    // This makes 300 times 22 characters, 6600 bytes that do not begin with SQLite's file header,
    // so SQLite reports that the file is not a database.
    for (int i = 0; i < 300; ++i) garbage += "no longer a database. ";
    WriteFile(db(), garbage);

    Result refused = Headless("frames 2\n");
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("not a database"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("save recover --data-dir " + dir_), std::string::npos) << refused.err;
    // Refusing must not alter the damaged file, since recover still has to read it and keep it.
    EXPECT_EQ(ReadFile(db()), garbage);

    Result recover = Run("save recover --data-dir " + Quoted(dir_));
    ASSERT_EQ(recover.code, 0) << recover.err;
    EXPECT_NE(recover.out.find("from the last good copy"), std::string::npos) << recover.out;
    // Recover prints in single quotes where it put the damaged file. Reading that very path back
    // proves that the message is right and that the bytes survived.
    std::smatch kept;
    ASSERT_TRUE(std::regex_search(recover.out, kept, std::regex(R"(kept as '([^']+)')"))) << recover.out;
    EXPECT_EQ(ReadFile(kept[1].str()), garbage);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Headless("frames 2\n").code, 0);
    EXPECT_NE(Run("save recover --data-dir " + Quoted(dir_)).out.find("nothing to recover"),
              std::string::npos);
}

// The files a folder holds, by name.
std::set<std::string> Names(const std::string& dir) {
    std::set<std::string> names;
    // With the error_code form, a folder that does not exist gives an empty set instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) names.insert(e.path().filename().string());
    return names;
}

TEST_F(SaveFault, ADatabaseCutToNothingIsDamageAndRecoverBringsBackTheLastGoodCopy) {
    // 140 coins at multiplier 7 make the balance of 20 expected below. The encoded text ends in a
    // newline, so the "frames 2" appended to it starts a script line of its own.
    Result record = Run("save encode", R"({"coins":140,"random":7,"enemy":["nun"]})");
    ASSERT_EQ(record.code, 0) << record.err;
    ASSERT_EQ(Headless("pref data " + record.out + "frames 2\n").code, 0);
    const std::string before = Shown();
    ASSERT_EQ(before, "random 7 balance 20");
    const std::string backup = ReadFile(dir_ + "/prefs.backup.sqlite3");
    // To SQLite a 0-byte file is a valid empty database, so opening it raises no error; the backup
    // beside it is what tells this from a first launch. Any write-ahead log goes too, or it could
    // still hold pages of the old data.
    fs::resize_file(db(), 0);
    fs::remove(db() + "-wal");

    Result refused = Headless("frames 2\n");
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("prefs.sqlite3 is empty, but prefs.backup.sqlite3 holds"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("save recover --data-dir " + dir_), std::string::npos) << refused.err;
    Result show = Run("save show --data-dir " + Quoted(dir_));
    EXPECT_EQ(show.code, 1);
    EXPECT_NE(show.err.find("is empty"), std::string::npos) << show.err;
    // A refused start or a look must not copy the empty database over the backup, which is now the
    // only place the record survives.
    EXPECT_EQ(ReadFile(dir_ + "/prefs.backup.sqlite3"), backup) << "the last good copy is the player's";
    EXPECT_EQ(fs::file_size(db()), 0u);

    Result recover = Run("save recover --data-dir " + Quoted(dir_));
    ASSERT_EQ(recover.code, 0) << recover.err;
    // The empty file yields 0 preferences, so everything shown afterwards comes from the backup.
    EXPECT_NE(recover.out.find("recovered 0 preferences from the damaged database and"), std::string::npos)
        << recover.out;
    EXPECT_EQ(Shown(), before);
}

// The shell ignores XFSZ, and an ignored signal stays ignored across exec. A write past the limit
// therefore fails with an error the game can report, instead of killing it.
TEST_F(SaveFault, AFirstStartThatCannotWriteExitsOneAndLeavesNoDatabase) {
    // A file size limit of nothing stands in for a full disk, for root too. The game's messages go
    // through a pipe, which the limit does not bind, and its exit code after them.
    Result run = testing::RunCaptured("{ (ulimit -f 0; trap '' XFSZ; exec " + Quoted(DL_GAME_BINARY) +
                                          " --headless --frames 2 --data-dir " + Quoted(dir_) +
                                          ") 2>&1; echo \"exit $?\"; } | cat",
                                      root_);
    EXPECT_NE(run.out.find("cannot use data folder '" + dir_ + "': prefs.sqlite3: "), std::string::npos)
        << run.out;
    // The pipeline's own status is that of cat, so the game's code is read from the echoed text.
    EXPECT_NE(run.out.find("\nexit 1\n"), std::string::npos) << run.out;
    EXPECT_EQ(Names(dir_), std::set<std::string>{}) << "a 0-byte database would pass for a first launch";
    EXPECT_EQ(Headless("frames 2\n").code, 0) << "a later start is a first launch";
}

TEST_F(SaveFault, LookingAtASaveAddsNoFileToTheFolder) {
    ASSERT_EQ(Headless("frames 2\n").code, 0);
    const std::set<std::string> before = Names(dir_);
    // After a clean exit only these two files remain, with no SQLite side files, so anything a
    // look leaves behind shows up as an extra name.
    ASSERT_EQ(before, (std::set<std::string>{"prefs.backup.sqlite3", "prefs.sqlite3"}));
    EXPECT_EQ(Run("save show --data-dir " + Quoted(dir_)).code, 0);
    EXPECT_EQ(Names(dir_), before);
    EXPECT_NE(Run("save recover --data-dir " + Quoted(dir_)).out.find("nothing to recover"),
              std::string::npos);
    EXPECT_EQ(Names(dir_), before);
}

// The issue as a player met it: recover set a database it could not read aside and put an older
// copy in its place. Run as another user when this is root, whom permissions would not bind.
TEST_F(SaveFault, ADatabaseThatMayNotBeReadIsNeverRolledBack) {
    const std::string as = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // A trial run with --help finds out whether the other user can start the game at all, so that
    // a missing tool or an unreachable build skips the test instead of failing it.
    if (!as.empty() && std::system((as + Quoted(DL_GAME_BINARY) + " --help >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "cannot run the game as another user (no setpriv, or the build is out of its reach)";
    ASSERT_EQ(Headless("frames 2\n").code, 0);
    const std::string before = Shown();
    const std::set<std::string> files = Names(dir_);
    // mkdtemp made the root for its owner alone, so it has to be opened for the other user. The
    // data folder is made writable as well: renaming a file needs rights on its folder, not on the
    // file, so a wrong recover really could set the database aside here.
    fs::permissions(root_, fs::perms::all);
    fs::permissions(dir_, fs::perms::all);
    fs::permissions(db(), fs::perms::none);
    auto run = [&](const std::string& args) {
        return testing::RunCaptured(as + Quoted(DL_GAME_BINARY) + " " + args + " --data-dir " + Quoted(dir_),
                                    root_);
    };
    for (const char* args : {"save show", "--headless --frames 2"}) {
        SCOPED_TRACE(args);
        Result refused = run(args);
        EXPECT_EQ(refused.code, 1);
        EXPECT_NE(refused.err.find("prefs.sqlite3 cannot be read: Permission denied"), std::string::npos)
            << refused.err;
        EXPECT_EQ(refused.err.find("save recover"), std::string::npos)
            << "no damage to recover: " << refused.err;
    }
    Result recover = run("save recover");
    EXPECT_EQ(recover.code, 1);
    EXPECT_NE(recover.err.find("Permission denied"), std::string::npos) << recover.err;
    // Shown runs as the test's own user, who needs the file readable again.
    fs::permissions(db(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Names(dir_), files) << "nothing set aside, nothing put in its place";
    EXPECT_EQ(Shown(), before);
}

// The same kill as the storage tests' seam gives, from outside and at SQLite's own syncs and removals
// too: strace kills the recover as it enters its n-th rename, link, removal or sync, for each n in
// turn. After each kill the next look never shows a fresh record, and the next recover brings the
// player's back.
TEST_F(SaveFault, ARecoverKilledAtAnyRenameOrSyncLosesNothing) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    ASSERT_EQ(Headless("frames 2\nclick Start\nframes 30\n").code, 0);
    const std::string before = Shown();
    std::string garbage;
    for (int i = 0; i < 300; ++i) garbage += "no longer a database. ";
    WriteFile(db(), garbage);
    const std::string pristine = (root_ / "pristine").string();
    // The damaged folder is kept as a master outside dir_, and every round starts from a new copy
    // of it, so no round sees what an earlier kill left.
    fs::rename(dir_, pristine);

    // strace counts each call of the set on its own, so each call is killed at in turn, one at a time.
    int kills = 0;
    // Which of these variants a library uses differs between systems. One that the recover never
    // makes ends its inner loop at n = 1 without a kill.
    for (const char* call :
         {"fsync", "fdatasync", "rename", "renameat", "renameat2", "link", "linkat", "unlink", "unlinkat"}) {
        // If a recover made three fsync calls, n = 1 to 3 would each kill it, and n = 4 would let
        // it finish with code 0 and end the loop.
        for (int n = 1; n < 100; ++n) {
            SCOPED_TRACE(std::string("killed at ") + call + " " + std::to_string(n));
            fs::remove_all(dir_);
            fs::copy(pristine, dir_);
            // The leak checker of a sanitizer build cannot run under a tracer.
            Result killed = testing::RunCaptured(
                "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
                "strace -f -qq -o /dev/null -e trace=" +
                    std::string(call) + " -e inject=" + call + ":signal=KILL:when=" + std::to_string(n) +
                    " " + Quoted(DL_GAME_BINARY) + " save recover --data-dir " + Quoted(dir_),
                root_);
            if (killed.code == 0) break;  // no n-th such call: nothing left to kill at
            // 128 + 9 = 137 is the code for a death by SIGKILL. Any other nonzero code means the
            // recover failed by itself.
            ASSERT_EQ(killed.code, 128 + SIGKILL) << killed.err;
            ++kills;
            Result look = Run("save show --data-dir " + Quoted(dir_));
            // Two states are allowed after a kill: the player's record is in place, or the tool
            // refuses and points to recover. A success showing any other record is the loss this
            // test looks for.
            if (look.code == 0) {
                EXPECT_EQ(Shown(), before);
            } else {
                EXPECT_EQ(look.code, 1);
                EXPECT_NE(look.err.find("save recover"), std::string::npos) << look.err;
            }
            Result again = Run("save recover --data-dir " + Quoted(dir_));
            ASSERT_EQ(again.code, 0) << again.err;
            EXPECT_EQ(Shown(), before);
            EXPECT_EQ(Headless("frames 2\n").code, 0);
        }
    }
    std::printf("%d kills\n", kills);
    // Without a floor the test would pass even if strace injected nothing, since each inner loop
    // would then end at its first turn.
    EXPECT_GE(kills, 15) << "each sync, rename, link and removal of a recover";
}

TEST_F(SaveFault, TheEndOfAHeadlessRunIsAQuitWithItsSave) {
    // A restart counts the run in memory only; quitting is what saves it.
    Result run = Headless("frames 5\nclick Pause\nclick Restart\nframes 5\n", "--scene 1");
    ASSERT_EQ(run.code, 0) << run.err;
    // The count is read by a second process, which can know it only from what the first one saved.
    Result next = Headless("frames 1\n", "--dump");
    EXPECT_NE(next.out.find("\"played\":1"), std::string::npos) << next.out;
}

TEST_F(SaveFault, TheSaveToolTouchesNoFolderItWasNotMeantTo) {
    // Code 2 marks a command line that cannot be carried out, as against 1 for a folder or record
    // that is refused. The quotes carry an empty argument through the shell.
    EXPECT_EQ(Run("--headless --frames 1 --data-dir ''").code, 2);
    EXPECT_EQ(Run("save show --data-dir ''").code, 2);

    const std::string typo = (root_ / "no-such-folder").string();
    Result show = Run("save show --data-dir " + Quoted(typo));
    EXPECT_EQ(show.code, 2);
    EXPECT_NE(show.err.find("no such folder"), std::string::npos) << show.err;
    EXPECT_FALSE(fs::exists(typo));
    fs::create_directories(typo);
    // Once the folder exists the command line is fine, so the code changes from 2 to 1: there is
    // just no save in it.
    EXPECT_EQ(Run("save show --data-dir " + Quoted(typo)).code, 1);
    EXPECT_TRUE(fs::is_empty(typo)) << "no database made to look at";

    // Text in, text out: a folder that cannot even be opened does not matter.
    WriteFile(root_ / "plain", "x");
    // The path names a plain file, so any attempt to open it as a data folder would fail.
    const std::string unusable = (root_ / "plain").string();
    Result encoded =
        Run("save encode --data-dir " + Quoted(unusable), R"({"coins":14,"random":7,"enemy":["nun"]})");
    ASSERT_EQ(encoded.code, 0) << encoded.err;
    Result decoded = Run("save decode --data-dir " + Quoted(unusable), encoded.out);
    EXPECT_EQ(decoded.code, 0) << decoded.err;
    // 14 coins at multiplier 7 give a balance of 2.
    EXPECT_NE(decoded.out.find("\"balance\":2"), std::string::npos) << decoded.out;
    // The byte 0xFF occurs nowhere in UTF-8. An ordinary string literal is used because a raw one
    // would hold the backslash and letters instead of the byte.
    Result bad = Run("save encode", "{\"coins\":0,\"random\":7,\"enemy\":[\"\xff\"]}");
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("UTF-8"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace dl
