// What the store and the recover make of a folder whose database was lost, damaged, cut short by a
// kill in the middle of a recover, or may not be read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "platform/storage/SqliteRecovery.h"

namespace {

using dl::SqlitePreferences;
using dl::SqliteRecovery;
using namespace storage_test;

// Builds data folders of known content, breaks them in a chosen way, and checks both what opening
// the store says and what SqliteRecovery::Run brings back. PlayedFolder writes the rows and their
// copy, Expected works out the same rows without touching the disk, and Stored reads a folder
// back, so most tests come down to comparing the last two. The damage is done while no store is
// open on the folder. Cases that need a kill or another user's rights run in a child process, so
// the test process itself carries on.
constexpr int kRows = 300;

// Lengths run from 20 to 260 in steps of 40, and the letter changes with i, so a row mixed up with
// its neighbour shows. For i = 8, 8 % 7 is 1, which gives 60 times the letter 'i'.
std::string Value(int i) {
    return std::string(static_cast<std::size_t>(20 + i % 7 * 40), static_cast<char>('a' + i % 26));
}

// A folder as a player's looks after some play: kRows preferences on disk, and their last good
// copy beside them.
void PlayedFolder(const std::string& dir) {
    SqlitePreferences::OpenOptions options;
    // With no interval to wait out, the save below also leaves a backup; callers rely on finding
    // one with all the rows.
    options.backupEvery = std::chrono::milliseconds(0);
    auto opened = SqlitePreferences::Open(dir, options);
    ASSERT_TRUE(opened) << opened.error;
    auto& prefs = **opened.value;
    for (int i = 0; i < kRows; ++i) {
        // Odd rows are numbers and even rows texts, so both kinds go through every recover.
        // Expected repeats this rule and must change with it.
        if (i % 2)
            prefs.SetInt("k" + std::to_string(i), i);
        else
            prefs.SetString("k" + std::to_string(i), Value(i));
    }
    // The store closes on return, after which the folder holds just the database and its backup,
    // with no log beside them.
    ASSERT_TRUE(SaveAndWait(prefs)) << prefs.lastError();
}

// Uses the form Dump gives: k3 becomes "i:3", and k8 becomes "s:" followed by its 60 letters.
Dumped Expected(int upTo = kRows) {
    Dumped d;
    for (int i = 0; i < upTo; ++i)
        d["k" + std::to_string(i)] = i % 2 ? "i:" + std::to_string(i) : "s:" + Value(i);
    return d;
}

// A failed open is reported here and yields an empty map, so the caller's comparison fails too
// instead of reading through a missing store.
Dumped Stored(const std::string& dir) {
    auto prefs = SqlitePreferences::Open(dir);
    EXPECT_TRUE(prefs) << prefs.error;
    return prefs ? Dump((*prefs.value)->All()) : Dumped{};
}

// Counts over a raw connection, so that looking at the backup does not involve the store, which
// might replace it.
std::size_t BackupRows(const std::string& dir) {
    RawDb raw(dir + "/prefs.backup.sqlite3");
    return std::stoul(raw.Scalar("SELECT count(*) FROM prefs"));
}

// A way to lose the rows of the main file while the backup stays, and the words the refusal must
// contain for it.
struct LostDatabase {
    const char* name;
    std::function<void(const std::string& file)> lose;
    const char* says;
};

TEST(LostDatabase, IsDamageWhileTheLastGoodCopyHoldsPreferencesAndRecoverPutsThemBack) {
    const std::vector<LostDatabase> cases = {
        {"removed with its log", [](const std::string& f) { fs::remove(f); }, "prefs.sqlite3 is missing"},
        {"cut to nothing", [](const std::string& f) { fs::resize_file(f, 0); }, "prefs.sqlite3 is empty"},
        {"its table emptied", [](const std::string& f) { RawDb(f).Exec("DELETE FROM prefs"); },
         "prefs.sqlite3 is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const std::string dir = tmp / "data", file = tmp / "data/prefs.sqlite3";
        PlayedFolder(dir);
        // The refusals and the recover below depend on a full backup, so a short one stops the
        // test here.
        ASSERT_EQ(BackupRows(dir), static_cast<std::size_t>(kRows));
        c.lose(file);
        // Taken after the loss and before the first open, so any write to the backup by a refused
        // open shows up below.
        const std::string backupBefore = ReadFile(dir + "/prefs.backup.sqlite3");

        for (bool readOnly : {false, true}) {
            SqlitePreferences::OpenOptions options;
            options.readOnly = readOnly;
            // A backup would be due at once if the open went through, which is when the good copy
            // is most at risk.
            options.backupEvery = std::chrono::milliseconds(0);
            SqlitePreferences::Refusal why = SqlitePreferences::Refusal::None;
            auto prefs = SqlitePreferences::Open(dir, options, &why);
            ASSERT_FALSE(prefs) << "a fresh record would take the last good copy's place";
            EXPECT_EQ(why, SqlitePreferences::Refusal::Damaged);
            EXPECT_NE(prefs.error.find(c.says), std::string::npos) << prefs.error;
            // The 300 is kRows written out, and must be changed with it.
            EXPECT_NE(prefs.error.find("holds 300 preferences"), std::string::npos) << prefs.error;
            EXPECT_NE(prefs.error.find("save recover --data-dir " + dir), std::string::npos) << prefs.error;
        }
        EXPECT_EQ(ReadFile(dir + "/prefs.backup.sqlite3"), backupBefore);

        auto recovered = SqliteRecovery::Run(dir);
        ASSERT_TRUE(recovered) << recovered.error;
        EXPECT_FALSE(recovered.value->sound);
        // With the database gone or empty, the full count has to come from the backup.
        EXPECT_EQ(recovered.value->fromBackup, static_cast<std::size_t>(kRows));
        EXPECT_EQ(Stored(dir), Expected());
    }
}

TEST(LostDatabase, AStoreWithLessInItNeverReplacesTheLastGoodCopy) {
    TempDir tmp;
    const std::string dir = tmp / "data";
    PlayedFolder(dir);
    // Rows lost in a way no check can see: what is left reads as sound.
    RawDb(dir + "/prefs.sqlite3").Exec("DELETE FROM prefs WHERE key > 'k2'");
    SqlitePreferences::OpenOptions options;
    options.backupEvery = std::chrono::milliseconds(0);
    {
        auto prefs = SqlitePreferences::Open(dir, options);
        ASSERT_TRUE(prefs) << prefs.error;
        (*prefs.value)->SetInt("played", 4);
        ASSERT_TRUE(SaveAndWait(**prefs.value));
    }
    // Keys compare as text, so 'k10' sorts before 'k2' and stays while 'k3' goes. That leaves k0,
    // k1, k2, k10 to k19 and k100 to k199, 113 rows, and 114 with the new one: fewer than the
    // backup's 300, so it must stand.
    EXPECT_EQ(BackupRows(dir), static_cast<std::size_t>(kRows));

    // A copy is still taken once the database holds as much as it.
    auto prefs = SqlitePreferences::Open(dir, options);
    ASSERT_TRUE(prefs) << prefs.error;
    // 300 more keys bring the database to 414 rows, above the backup's 300.
    for (int i = 0; i < kRows; ++i) (*prefs.value)->SetInt("n" + std::to_string(i), i);
    ASSERT_TRUE(SaveAndWait(**prefs.value));
    // Closes the store before the backup is read.
    prefs.value->reset();
    RawDb backup(dir + "/prefs.backup.sqlite3");
    // This key was first written after the old backup was made, so finding it proves that a new
    // one took its place.
    EXPECT_EQ(backup.Row("played"), "0|4|null");
}

// A change to the file's bytes and the result it must lead to: a floor for the rows saved, and
// where it matters, how many came by way of a mended header and how many from reading pages
// directly.
struct Damage {
    const char* name;
    std::function<void(std::string& bytes)> damage;
    // How many rows must come back, and from where.
    std::size_t atLeast;
    std::size_t mended, pages;  // exact counts, or npos when any
};

// Cannot be mistaken for a real count, as these files hold at most 300 rows.
constexpr std::size_t kAny = std::string::npos;

TEST(Salvage, ReadsWhatCanBeReadByEveryMeansAndSaysFromWhere) {
    const std::size_t all = kRows;
    // Sizes follow 4096-byte pages, the first of which opens with SQLite's 100-byte header, its
    // signature in the first 16. Cutting the last page may cost rows, so 300 * 9 / 10 = 270 will
    // do. Wiping bytes 100 to 4095 keeps the header but loses the table's definition: mending the
    // header then gives 0 rows, and all 300 must come from the pages.
    const std::vector<Damage> cases = {
        {"one page short", [](std::string& b) { b.resize(b.size() - 4096); }, all * 9 / 10, kAny, kAny},
        {"the header's signature overwritten", [](std::string& b) { b.replace(0, 16, 16, '\xA5'); }, all,
         kAny, kAny},
        {"the schema page overwritten", [](std::string& b) { b.replace(100, 4096 - 100, 4096 - 100, '\0'); },
         all, 0, all},
        {"the header and schema gone", [](std::string& b) { b.replace(0, 4096, 4096, '\0'); }, all, 0, all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const std::string dir = tmp / "data", file = tmp / "data/prefs.sqlite3";
        PlayedFolder(dir);
        fs::remove(dir + "/prefs.backup.sqlite3");  // what comes back comes from the damaged file alone
        std::string bytes = ReadFile(file);
        // The damage takes at most one page, so a file this long keeps most of its rows.
        ASSERT_GT(bytes.size(), 8u * 4096);
        c.damage(bytes);
        WriteFile(file, bytes);

        auto recovered = SqliteRecovery::Run(dir);
        ASSERT_TRUE(recovered) << recovered.error;
        const SqliteRecovery::Report& r = *recovered.value;
        EXPECT_FALSE(r.sound);
        EXPECT_EQ(r.fromBackup, 0u);
        EXPECT_GE(r.fromDamaged, c.atLeast);
        if (c.mended != kAny) {
            EXPECT_EQ(r.fromHeaderMended, c.mended);
        }
        if (c.pages != kAny) {
            EXPECT_EQ(r.fromPages, c.pages);
        }
        const Dumped stored = Stored(dir), truth = Expected();
        // The report must match the disk: a row counted but not stored, or stored but not counted,
        // fails here.
        EXPECT_EQ(stored.size(), r.fromDamaged);
        // Fewer rows may come back, but none may be altered or made up; at() throws on a key that
        // was never written.
        for (const auto& [key, value] : stored) EXPECT_EQ(truth.at(key), value) << key;
        EXPECT_EQ(ReadFile(r.keptAs), bytes) << "the damaged file is kept as it was";
    }
}

// Damage of any shape, drawn from a fixed seed: the page reader meets every kind of garbage, and
// whatever it finds, the folder it leaves opens.
TEST(Salvage, AnyDamageLeavesAFolderThatOpens) {
    TempDir tmp;
    const std::string played = tmp / "played";
    PlayedFolder(played);
    // Without the backup, whatever is recovered has to come from the damaged bytes.
    fs::remove(played + "/prefs.backup.sqlite3");
    const std::string whole = ReadFile(played + "/prefs.sqlite3");
    std::mt19937 rng(28);
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE("damage " + std::to_string(i));
        // Starts from the whole file again, so damage does not add up over the rounds.
        std::string bytes = whole;
        std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
        const int kind = i % 3;
        // Between 1 and 40 hits: round 45 is of kind 0 and draws 1 + 5 = 6 bytes. Rounds of kind 2
        // pass through without a change and are cut below.
        for (int n = 0; n < 1 + i % 40; ++n) {
            if (kind == 0) bytes[at(rng)] = static_cast<char>(rng());                     // scattered bytes
            // Dividing by 8 keeps the runs in the first eighth of the file, where the header and
            // the schema are.
            if (kind == 1) bytes.replace(at(rng) / 8, 64, 64, static_cast<char>(rng()));  // runs
        }
        // The new length runs from 0 to one byte short of the whole, so an empty file is possible
        // too.
        if (kind == 2) bytes.resize(at(rng));  // cut anywhere
        const std::string dir = tmp / ("d" + std::to_string(i));
        fs::create_directory(dir);
        WriteFile(dir + "/prefs.sqlite3", bytes);
        auto recovered = SqliteRecovery::Run(dir);
        // The recover has to succeed even when it finds no rows; how many came back is not checked
        // here.
        ASSERT_TRUE(recovered) << recovered.error;
        auto reopened = SqlitePreferences::Open(dir);
        EXPECT_TRUE(reopened) << reopened.error;
    }
}

// A folder as a killed game leaves it damaged: the newest preferences only in the log, a page of
// the main file overwritten, and a last good copy from before the newest ones.
void DamagedFolder(const std::string& dir) {
    PlayedFolder(dir);
    // Set aside because the child's save may renew the backup; it is put back below, so that it
    // lacks the late rows.
    const std::string backup = ReadFile(dir + "/prefs.backup.sqlite3");
    const std::string left = InChild([&] {
        auto opened = SqlitePreferences::Open(dir);
        if (!opened) return opened.error;
        for (int i = 0; i < 10; ++i) (*opened.value)->SetInt("late" + std::to_string(i), i);
        const bool saved = SaveAndWait(**opened.value);
        std::_Exit(saved ? 0 : 1);  // as a kill would: no checkpoint, the log stays
    });
    ASSERT_EQ(left, "");
    WriteFile(dir + "/prefs.backup.sqlite3", backup);
    // Without the log the late rows would not be where this folder is meant to have them.
    ASSERT_TRUE(fs::exists(dir + "/prefs.sqlite3-wal"));
    std::string bytes = ReadFile(dir + "/prefs.sqlite3");
    // Overwrites the sixth page and keeps the length, so the header and the schema on the first
    // page stay readable.
    bytes.replace(5 * 4096, 4096, 4096, '\xA5');
    WriteFile(dir + "/prefs.sqlite3", bytes);
}

// Every rename, link, removal and sync of a recover in turn is where a kill lands; each leaves a
// folder the next start does not take for a sound one, and from which the next recover brings back
// every row the uninterrupted recover does.
TEST(RecoverKilled, AtEveryStepLeavesAFolderFromWhichTheRowsComeBack) {
    TempDir tmp;
    const std::string pristine = tmp / "pristine";
    DamagedFolder(pristine);
    SqlitePreferences::Refusal why = SqlitePreferences::Refusal::None;
    // If the folder opened, the runs below would have nothing to recover.
    ASSERT_FALSE(SqlitePreferences::Open(pristine, {}, &why));
    ASSERT_EQ(why, SqlitePreferences::Refusal::Damaged);
    const std::string damaged = ReadFile(pristine + "/prefs.sqlite3");
    const std::string damagedLog = ReadFile(pristine + "/prefs.sqlite3-wal");

    const std::string whole = tmp / "whole";
    fs::copy(pristine, whole);
    auto uninterrupted = SqliteRecovery::Run(whole);
    // This run sets the measure: after a kill, a second recover must reach the same rows.
    ASSERT_TRUE(uninterrupted) << uninterrupted.error;
    const Dumped reference = Stored(whole);
    ASSERT_EQ(reference.count("late9"), 1u) << "the log's rows are read too";
    ASSERT_GT(reference.size(), static_cast<std::size_t>(kRows));

    std::vector<std::string> steps;
    // No upper bound is needed: once kill reaches the number of steps, the child finishes by
    // itself and the loop breaks. A step added to the recover is thus covered without a change
    // here.
    for (int kill = 0;; ++kill) {
        SCOPED_TRACE("killed at step " + std::to_string(kill));
        const std::string dir = tmp / ("kill" + std::to_string(kill));
        fs::copy(pristine, dir);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            int n = 0;
            static_cast<void>(SqliteRecovery::Run(dir, [&](const char* step) {
                // The callback comes before its step is carried out, so with kill at 2 two steps
                // are done and the third is not. The name goes into the pipe first, as nothing can
                // be sent after the signal.
                if (n++ == kill) {
                    (void)!::write(fds[1], step, std::strlen(step));
                    ::raise(SIGKILL);
                }
            }));
            // Ends the child here, or it would run on into the parent's checks.
            std::_Exit(0);
        }
        ::close(fds[1]);
        char buf[256];
        // Waits for a step's name or for the child's end. The parent has closed its own writing
        // end, so a child that wrote nothing gives 0 bytes instead of a wait without end.
        const ssize_t len = ::read(fds[0], buf, sizeof buf);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;  // no step left to be killed at
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // A failed read returns -1, which the cast would turn into a huge length; it becomes an
        // empty name instead.
        steps.emplace_back(buf, static_cast<std::size_t>(std::max<ssize_t>(len, 0)));
        SCOPED_TRACE("before: " + steps.back());

        // The next start either finds the recover finished or says there is one to run.
        {
            // In a scope of its own, so the store is closed before the recover runs on the same
            // folder.
            auto start = SqlitePreferences::Open(dir, {}, &why);
            if (start) {
                EXPECT_EQ(Dump((*start.value)->All()), reference);
            } else {
                EXPECT_EQ(why, SqlitePreferences::Refusal::Damaged) << start.error;
            }
        }
        // Runs even if the start above succeeded: a recover on a finished folder must leave its
        // rows as they are.
        auto again = SqliteRecovery::Run(dir);
        ASSERT_TRUE(again) << again.error;
        EXPECT_EQ(Stored(dir), reference);
        bool keptWhole = false;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            // Logs are skipped as entries and read with their database instead. Two recovers may
            // have set aside more than one file, so a single pair equal to the original bytes is
            // enough.
            if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos)
                keptWhole = keptWhole || (ReadFile(e.path().string()) == damaged &&
                                          ReadFile(e.path().string() + "-wal") == damagedLog);
        }
        EXPECT_TRUE(keptWhole) << "the damaged file and its log are kept as they were";
        EXPECT_FALSE(fs::exists(dir + "/prefs.sqlite3.new"));
    }
    // Guards the loop itself: if the recover stopped reporting steps, the first child would exit
    // normally and nothing would have been tested.
    EXPECT_GE(steps.size(), 7u);
}

// Gives the outcome as one text, "opened" or the refusal's number and reason, so that it can be
// returned from a child process.
std::string Refused(const std::string& dir, bool readOnly) {
    SqlitePreferences::OpenOptions options;
    options.readOnly = readOnly;
    SqlitePreferences::Refusal why = SqlitePreferences::Refusal::None;
    auto prefs = SqlitePreferences::Open(dir, options, &why);
    return prefs ? std::string("opened") : std::to_string(static_cast<int>(why)) + " " + prefs.error;
}

// Builds the expected side in the form Refused returns; the two must stay alike to be compared.
std::string RefusalText(SqlitePreferences::Refusal why, const std::string& error) {
    return std::to_string(static_cast<int>(why)) + " " + error;
}

// The permission cases run as another user when this is root, so they hold there too.
TEST(Permissions, ADatabaseThatMayNotBeReadIsNotCalledDamagedAndRecoverLeavesItAlone) {
    TempDir tmp;
    const std::string dir = tmp / "data", file = tmp / "data/prefs.sqlite3";
    PlayedFolder(dir);
    // Read before the permissions are taken away, which would bind this process as well when it is
    // not root.
    const std::string before = ReadFile(file);
    fs::permissions(tmp.path(), fs::perms::all);
    // Both folders are opened to everyone, so that the file's own mode is the one obstacle the
    // other user meets.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(file, fs::perms::none);

    const std::string open = InChild([&] { return Refused(dir, false); }, true);
    const std::string show = InChild([&] { return Refused(dir, true); }, true);
    const std::string recover = InChild(
        [&] {
            auto r = SqliteRecovery::Run(dir);
            return r ? std::string("recovered") : r.error;
        },
        true);
    const std::string denied =
        RefusalText(SqlitePreferences::Refusal::Denied,
                    "cannot use data folder '" + dir +
                        "': prefs.sqlite3 cannot be read: Permission denied; the file was "
                        "left as it was and is not known to be damaged: give the user who "
                        "plays read and write permission on it");
    EXPECT_EQ(open, denied);
    EXPECT_EQ(show, denied);
    EXPECT_NE(recover.find("cannot read '" + file + "': Permission denied"), std::string::npos) << recover;

    // Given back before the parent reads the file and opens the store.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(file), before);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.backup.sqlite3", "prefs.sqlite3"}))
        << "nothing set aside, nothing put in its place";
    EXPECT_EQ(Stored(dir), Expected());
}

TEST(Permissions, AFolderThatMayNotBeSearchedIsNamedAsSuch) {
    TempDir tmp;
    const std::string dir = tmp / "data";
    PlayedFolder(dir);
    fs::permissions(tmp.path(), fs::perms::all);
    // Read and write without execute: the names in the folder can be listed, but nothing in it can
    // be reached.
    fs::permissions(
        dir, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const std::string expected =
        RefusalText(SqlitePreferences::Refusal::Folder,
                    "cannot use data folder '" + dir + "': the folder cannot be searched: Permission denied");
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "to look" : "to play");
        EXPECT_EQ(InChild([&] { return Refused(dir, readOnly); }, true), expected);
    }
    // Lets the owner reach the folder's content again once the checks are over.
    fs::permissions(dir, fs::perms::owner_all);
}

TEST(FolderRefusals, ADanglingLinkIsNamedAsOne) {
    TempDir tmp;
    const std::string link = tmp / "link", target = tmp / "gone";
    fs::create_symlink(target, link);
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "to look" : "to play");
        EXPECT_EQ(Refused(link, readOnly),
                  RefusalText(SqlitePreferences::Refusal::Folder, "cannot use data folder '" + link +
                                                                      "': it is a link to '" + target +
                                                                      "', which does not exist"));
    }
    // Opening must not create the missing folder through the link.
    EXPECT_FALSE(fs::exists(target));
}

// No byte may be written, as on a full disk; root is bound by the limit too.
TEST(FolderRefusals, AFirstStartThatCannotWriteLeavesNoEmptyDatabase) {
    TempDir tmp;
    const std::string dir = tmp / "data";
    fs::create_directory(dir);
    const std::string refused = InChild([&] { return Refused(dir, false); }, false,
                                        [] {
                                            ::signal(SIGXFSZ, SIG_IGN);
                                            // Any write that would make a file longer than 0 bytes
                                            // fails. The signal is ignored first, because by
                                            // default it would end the process before the store
                                            // could report an error.
                                            const rlimit none{0, 0};
                                            ::setrlimit(RLIMIT_FSIZE, &none);
                                        });
    // Compared as a prefix, which leaves the wording of the underlying reason open.
    EXPECT_EQ(refused.rfind(std::to_string(static_cast<int>(SqlitePreferences::Refusal::Storage)) +
                                " cannot use data folder '" + dir + "': prefs.sqlite3: ",
                            0),
              0u)
        << refused;
    EXPECT_TRUE(fs::is_empty(dir)) << "a 0-byte database would pass for a first launch next time";
}

}  // namespace
