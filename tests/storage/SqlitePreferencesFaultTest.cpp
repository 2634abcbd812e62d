// A folder or file that cannot be used is refused with a reason, and a save that fails loses nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "StorageTestSupport.h"

namespace {

using dl::SqlitePreferences;
using namespace storage_test;

struct OpenFailure {
    const char* name;
    // Prepares the temporary folder and returns the data folder to open.
    std::function<std::string(const TempDir&)> arrange;
    const char* reasonPart;
    // What the game's exit code is chosen by: a folder it cannot use, or a file it will not touch.
    SqlitePreferences::Refusal kind;
};

// A valid store with enough rows to span several pages, so damage can land past the header.
void WriteSeveralPages(const std::string& dir) {
    auto prefs = OpenOrFail(dir);
    ASSERT_TRUE(prefs);
    // 200 values of 500 bytes make 100,000 bytes of text, over 24 blocks of 4096, well above the
    // four blocks that the damage case asks for.
    for (int i = 0; i < 200; ++i) prefs->SetString("key" + std::to_string(i), std::string(500, 'v'));
    EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
}

TEST(SqlitePreferencesOpen, UnusableFoldersAndFilesAreRefusedWithAReasonAndLeftAsTheyWere) {
    const std::vector<OpenFailure> cases = {
        {"folder under a regular file",
         [](const TempDir& t) {
             WriteFile(t / "plain", "x");
             return t / "plain/sub/dir";
         },
         "Not a directory", SqlitePreferences::Refusal::Folder},
        {"folder is a regular file",
         [](const TempDir& t) {
             WriteFile(t / "plain", "x");
             return t / "plain";
         },
         "not a folder", SqlitePreferences::Refusal::Folder},
        {"empty folder name", [](const TempDir&) { return std::string(); }, "no folder given",
         SqlitePreferences::Refusal::Folder},
        {"file is not a database",
         [](const TempDir& t) {
             std::string garbage;
             for (int i = 0; i < 200; ++i) garbage += "this is a text file, not a database. ";
             WriteFile(t / "prefs.sqlite3", garbage);
             return t.path().string();
         },
         "not a database", SqlitePreferences::Refusal::Damaged},
        {"database damaged past its header",
         [](const TempDir& t) {
             WriteSeveralPages(t.path().string());
             std::string bytes = ReadFile(t / "prefs.sqlite3");
             if (bytes.size() < 4 * 4096)
                 ADD_FAILURE() << "store too small to damage: " << bytes.size();
             else
                 bytes.replace(4096, 2 * 4096, 2 * 4096, '\xA5');
             WriteFile(t / "prefs.sqlite3", bytes);
             return t.path().string();
         },
         "damaged", SqlitePreferences::Refusal::Damaged},
        {"table of another shape",
         [](const TempDir& t) {
             {
                 sqlite3* db = nullptr;
                 sqlite3_open((t / "prefs.sqlite3").c_str(), &db);
                 sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, value BLOB)", nullptr, nullptr, nullptr);
                 sqlite3_close(db);
             }
             return t.path().string();
         },
         "no such column", SqlitePreferences::Refusal::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const std::string dir = c.arrange(tmp);
        const std::string before = ReadFile(tmp / "prefs.sqlite3");
        SqlitePreferences::Refusal why = SqlitePreferences::Refusal::None;
        auto prefs = SqlitePreferences::Open(dir, {}, &why);
        EXPECT_FALSE(prefs);
        EXPECT_EQ(why, c.kind);
        EXPECT_EQ(prefs.error.rfind("cannot use data folder '" + dir + "': ", 0), 0u) << prefs.error;
        EXPECT_NE(prefs.error.find(c.reasonPart), std::string::npos) << prefs.error;
        // The player's data, even unreadable, is theirs: a refusal must not overwrite it.
        EXPECT_EQ(ReadFile(tmp / "prefs.sqlite3"), before);
        // Refused the same way when asked again: the first refusal changed nothing.
        EXPECT_EQ(SqlitePreferences::Open(dir).error, prefs.error);
    }
}

// Run as another user when this is root, whom permissions would not bind.
TEST(SqlitePreferencesOpen, AFolderWithoutWritePermissionIsRefused) {
    TempDir tmp;
    const std::string dir = tmp / "locked";
    fs::create_directory(dir);
    fs::permissions(tmp.path(), fs::perms::all);
    fs::permissions(
        dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string refused = InChild(
        [&] {
            auto prefs = SqlitePreferences::Open(dir);
            return prefs ? std::string("opened") : prefs.error;
        },
        true);
    EXPECT_EQ(refused, "cannot use data folder '" + dir + "': the folder is not writable: Permission denied");
    fs::permissions(dir, fs::perms::owner_all);
}

// Members are initialised in the order they are declared, so tmp must stay first: the paths are
// built from it, and the store is opened from dir.
struct SqlitePreferencesSaveFault : ::testing::Test {
    TempDir tmp;
    std::string dir = tmp.path().string();
    std::string file = tmp / "prefs.sqlite3";
    std::unique_ptr<SqlitePreferences> prefs = OpenOrFail(dir);
    std::vector<std::string> reported;

    void SetUp() override {
        // A failed open has already been recorded by OpenOrFail, but that does not stop the test.
        // This fatal check does, so no test body runs with a null store.
        ASSERT_TRUE(prefs);
        prefs->SetErrorHandler([this](std::string_view line) { reported.emplace_back(line); });
        // The one row that is in the file before each test. The tests look for it as "0|1|null" to
        // show that a failed save left the file alone.
        prefs->SetInt("a", 1);
        ASSERT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
        ASSERT_EQ(prefs->lastError(), "");
    }
};

TEST_F(SqlitePreferencesSaveFault, ALockedFileKeepsChangesPendingUntilASaveSucceeds) {
    RawDb holder(file);
    // IMMEDIATE takes SQLite's write lock at once instead of at the first write, so the store's
    // saves find the file locked until the ROLLBACK.
    holder.Exec("BEGIN IMMEDIATE");

    prefs->SetInt("a", 2);
    prefs->SetString("b", "bee");
    EXPECT_FALSE(SaveAndWait(*prefs));
    ASSERT_NE(prefs->lastError(), "");
    EXPECT_EQ(prefs->lastError().rfind("cannot save preferences to '" + file + "': ", 0), 0u)
        << prefs->lastError();
    EXPECT_NE(prefs->lastError().find("locked"), std::string::npos) << prefs->lastError();
    // A failed save is reported once, with the same text that lastError() gives.
    EXPECT_EQ(reported, std::vector<std::string>{prefs->lastError()});
    EXPECT_EQ(prefs->pendingCount(), 2u);
    EXPECT_EQ(prefs->GetInt("a"), 2);
    EXPECT_EQ(prefs->GetString("b"), "bee");

    // Writes made while saving keeps failing join the pending ones.
    prefs->DeleteKey("a");
    prefs->SetInt("c", 3);
    EXPECT_FALSE(SaveAndWait(*prefs));
    EXPECT_EQ(reported.size(), 2u);
    // Pending changes are counted by key: the delete of "a" replaces its pending 2, "b" still
    // waits and "c" is new, which makes three and not four.
    EXPECT_EQ(prefs->pendingCount(), 3u);
    EXPECT_EQ(holder.Row("a"), "0|1|null");

    // The holder wrote nothing, so rolling back only frees the lock. The next save then carries
    // all three pending changes without their being set again.
    holder.Exec("ROLLBACK");
    EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
    EXPECT_EQ(prefs->lastError(), "");
    EXPECT_EQ(prefs->pendingCount(), 0u);
    EXPECT_EQ(reported.size(), 2u);
    // The first store is closed before the folder is opened again, so the values below come from
    // the file and not from its memory.
    prefs.reset();

    auto reopened = OpenOrFail(dir);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(Dump(reopened->All()), (Dumped{{"b", "s:bee"}, {"c", "i:3"}}));
}

// RAISE(ABORT) undoes only the statement that hit it and leaves the transaction open. The row for
// "a" therefore goes back to 1 only if the store rolls the whole transaction back.
TEST_F(SqlitePreferencesSaveFault, AWriteRefusedMidwayUndoesTheWholeSave) {
    RawDb raw(file);
    // Stands in for a fault after some rows are already written: the disk filling up, say.
    raw.Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'm' "
        "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    prefs->SetInt("a", 2);  // sorts before the refused key, so it is written first
    prefs->SetString("m", "middle");
    prefs->SetInt("z", 26);
    EXPECT_FALSE(SaveAndWait(*prefs));
    EXPECT_NE(prefs->lastError().find("refused by the test"), std::string::npos) << prefs->lastError();
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(prefs->pendingCount(), 3u);
    EXPECT_EQ(raw.Row("a"), "0|1|null");
    // Only the row from SetUp is there: "m" was refused and "z" did not get in either.
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs"), "1");

    // With the trigger gone, the same three pending changes are saved as they stand.
    raw.Exec("DROP TRIGGER refuse");
    EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
    EXPECT_EQ(prefs->lastError(), "");
    EXPECT_EQ(raw.Row("a"), "0|2|null");
    EXPECT_EQ(raw.Row("m"), "1|null|middle");
    EXPECT_EQ(raw.Row("z"), "0|26|null");
}

}  // namespace
