// Values written and saved come back after a reopen exactly as written; unsaved ones do not.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "StorageTestSupport.h"

namespace {

using dl::IPreferences;
using dl::SqlitePreferences;
using namespace storage_test;

// Drives a preference store kept in SQLite and looks at it from three sides: reads on the open
// store, a dump after the same folder is opened again, and rows fetched from the file over a
// second connection. Writes go to memory first, SaveAndWait puts them on disk, and leaving a scope
// closes the store, so a later open in the same test reads what the disk holds. The tests share no
// data, as the fixture gives each its own temporary folder, and the data folder inside it is left
// for the store to create.
struct SqlitePreferencesTest : ::testing::Test {
    // Stays the first member: the two paths below are built from it, and members are initialised
    // in the order they are declared.
    TempDir tmp;
    std::string dir = tmp / "data";
    std::string file = tmp / "data/prefs.sqlite3";
};

TEST_F(SqlitePreferencesTest, SavedIntsAndTextsSurviveReopenInMissingNestedFolders) {
    // None of the three levels exists yet, so opening has to create them all.
    const std::string nested = tmp / "a/b/c";
    // Zero and the empty text equal what a plain read of a missing key returns, so a lost row
    // could pass for them; the dump compares whole maps and would show the gap.
    const std::map<std::string, IPreferences::Entry> written = {
        {"zero", {true, 0, {}}},      {"neg", {true, -1, {}}},   {"min", {true, INT_MIN, {}}},
        {"max", {true, INT_MAX, {}}}, {"empty", {false, 0, ""}}, {"name", {false, 0, "Ash"}},
    };
    {
        auto prefs = OpenOrFail(nested);
        ASSERT_TRUE(prefs);
        EXPECT_EQ(prefs->path(), nested + "/prefs.sqlite3");
        for (const auto& [k, e] : written) {
            if (e.isInt)
                prefs->SetInt(k, e.i);
            else
                prefs->SetString(k, e.s);
        }
        EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
        EXPECT_EQ(prefs->lastError(), "");
        EXPECT_EQ(prefs->pendingCount(), 0u);
    }
    auto prefs = OpenOrFail(nested);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(Dump(prefs->All()), Dump(written));
    EXPECT_EQ(prefs->GetInt("min"), INT_MIN);
    // The fallback differs from the stored value, so a lost row would read as 5.
    EXPECT_EQ(prefs->GetInt("max", 5), INT_MAX);
    EXPECT_EQ(prefs->GetString("name"), "Ash");
    // An empty text is a value, not an absence.
    EXPECT_TRUE(prefs->HasKey("empty"));
    EXPECT_EQ(prefs->GetString("empty", "fallback"), "");
}

TEST_F(SqlitePreferencesTest, MissingKeysAndKindMismatchesReadTheFallback) {
    // The first round meets keys that do not exist, the second meets the same names holding the
    // other kind, saved at the end of the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "fresh" : "reopened");
        auto prefs = OpenOrFail(dir);
        ASSERT_TRUE(prefs);
        EXPECT_FALSE(prefs->HasKey("absent"));
        EXPECT_EQ(prefs->GetInt("absent"), 0);
        EXPECT_EQ(prefs->GetInt("absent", 7), 7);
        EXPECT_EQ(prefs->GetString("absent"), "");
        EXPECT_EQ(prefs->GetString("absent", "dflt"), "dflt");
        // Asking for the other kind is not a conversion.
        EXPECT_EQ(prefs->GetInt("text", -3), -3);
        // A conversion would give "12" here and 12 for the text above, neither of which is the
        // fallback asked for.
        EXPECT_EQ(prefs->GetString("number", "dflt"), "dflt");
        if (round == 0) {
            prefs->SetString("text", "12");
            prefs->SetInt("number", 12);
            EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
        }
    }
}

TEST_F(SqlitePreferencesTest, AKeyHoldsOneValueWhoseKindFollowsTheLastWrite) {
    {
        auto prefs = OpenOrFail(dir);
        ASSERT_TRUE(prefs);
        prefs->SetInt("k", 1);
        EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
        prefs->SetString("k", "one");
        // The kind changes in memory at once, before any save: the number 1 is already out of
        // reach.
        EXPECT_EQ(prefs->GetInt("k", -1), -1);
        EXPECT_EQ(prefs->GetString("k"), "one");
        EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
    }
    {
        auto prefs = OpenOrFail(dir);
        ASSERT_TRUE(prefs);
        EXPECT_EQ(Dump(prefs->All()), (Dumped{{"k", "s:one"}}));
        prefs->SetInt("k", 5);
        EXPECT_EQ(prefs->GetString("k", "dflt"), "dflt");
        EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
    }
    auto prefs = OpenOrFail(dir);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(Dump(prefs->All()), (Dumped{{"k", "i:5"}}));
    RawDb raw(file);
    // A change of kind rewrites the key's row; a second row beside it would make this 2.
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs"), "1");
    // A row reads as kind, number, text: 0 marks a number and 1 a text, and the column not in use
    // is null. The text "one" from before must be gone, not just hidden by the kind.
    EXPECT_EQ(raw.Row("k"), "0|5|null");
}

TEST_F(SqlitePreferencesTest, ReadsSeeUnsavedChangesWhileTheFileWaitsForSave) {
    auto prefs = OpenOrFail(dir);
    ASSERT_TRUE(prefs);
    prefs->SetInt("a", 1);
    prefs->SetString("b", "bee");
    prefs->SetInt("gone", 9);
    // This commit is the state the raw connection must still see after the next batch of changes.
    EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();

    prefs->SetInt("a", 2);
    prefs->DeleteKey("b");
    prefs->SetString("c", "sea");
    prefs->DeleteKey("gone");
    prefs->SetInt("gone", 10);  // a delete then a write is a write
    prefs->DeleteKey("never-existed");
    EXPECT_EQ(prefs->GetInt("a"), 2);
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_EQ(prefs->GetString("b", "dflt"), "dflt");
    EXPECT_EQ(prefs->GetString("c"), "sea");
    EXPECT_EQ(Dump(prefs->All()), (Dumped{{"a", "i:2"}, {"c", "s:sea"}, {"gone", "i:10"}}));

    // A connection of its own sees committed rows alone, so it tells the file apart from the
    // store's memory.
    RawDb raw(file);
    EXPECT_EQ(raw.Row("a"), "0|1|null");
    EXPECT_EQ(raw.Row("b"), "1|null|bee");
    EXPECT_EQ(raw.Row("c"), "<none>");

    EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
    EXPECT_EQ(prefs->pendingCount(), 0u);
    EXPECT_EQ(raw.Row("a"), "0|2|null");
    EXPECT_EQ(raw.Row("b"), "<none>");
    EXPECT_EQ(raw.Row("c"), "1|null|sea");
    EXPECT_EQ(raw.Row("gone"), "0|10|null");
    // The rows are a, c and gone; b was deleted, and deleting a key that never existed added
    // nothing.
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs"), "3");
}

TEST_F(SqlitePreferencesTest, ClosingWithoutSaveDropsOnlyTheUnsavedChanges) {
    {
        auto prefs = OpenOrFail(dir);
        ASSERT_TRUE(prefs);
        prefs->SetInt("kept", 1);
        prefs->SetString("doomed", "x");
        EXPECT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
        // One unsaved change of each sort follows: an overwrite, a new key and a delete. Closing
        // must not save them, so 1 stays, the new key is absent and the deleted text is back.
        prefs->SetInt("kept", 2);
        prefs->SetInt("unsaved", 3);
        prefs->DeleteKey("doomed");
    }
    auto prefs = OpenOrFail(dir);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(Dump(prefs->All()), (Dumped{{"doomed", "s:x"}, {"kept", "i:1"}}));
}

using SqlitePreferencesDeathTest = SqlitePreferencesTest;

// The exit code tells where the child stopped: 2 for a failed open, 3 for a failed save or a later
// error, 0 when it got through.
TEST_F(SqlitePreferencesDeathTest, AProcessKilledAfterSaveKeepsWhatWasSaved) {
    // The child ends with no destructor and no close, as a crash would leave the file.
    EXPECT_EXIT(
        {
            auto opened = SqlitePreferences::Open(dir);
            if (!opened) std::_Exit(2);
            SqlitePreferences* prefs = opened.value->get();
            prefs->SetInt("score", 1200);
            prefs->SetString("lane", "left");
            if (!SaveAndWait(*prefs)) std::_Exit(3);
            prefs->SetInt("score", 1);
            prefs->SetInt("unsaved", 1);
            std::_Exit(prefs->lastError().empty() ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
    // The saved transaction is still only in the log, so reading it back relies on recovery.
    ASSERT_TRUE(fs::exists(file + "-wal"));
    // An empty log would hold no transaction, and the check would then prove nothing about
    // recovery.
    EXPECT_GT(fs::file_size(file + "-wal"), 0u);
    auto prefs = OpenOrFail(dir);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(Dump(prefs->All()), (Dumped{{"lane", "s:left"}, {"score", "i:1200"}}));
}

TEST_F(SqlitePreferencesTest, AwkwardKeysAndValuesRoundTripByteForByte) {
    // Each text serves as a key and as a value. The one with a NUL gives its length, 8 + 1 + 3 =
    // 12, since a plain literal would stop after 8; the longest ends in a different tail, so a cut
    // would show.
    const std::vector<std::string> texts = {
        "it's",
        "\"double\" and `back` quotes",
        "'); DROP TABLE prefs; --",
        "x' OR '1'='1",
        "?1 :name @p $v %_ *",
        "NULL",
        "\\ \\\\ \\0",
        "tab\tnewline\ncr\r",
        "ключ",
        "日本語のテキスト",
        "🎮👻 emoji",
        "e\u0301 combining",
        std::string("embedded\0nul", 12),
        std::string(1 << 20, 'L') + "end",
    };
    const std::string longKey(70000, 'k');
    {
        auto prefs = OpenOrFail(dir);
        ASSERT_TRUE(prefs);
        for (size_t i = 0; i < texts.size(); ++i) {
            prefs->SetString(texts[i], texts[i]);
            prefs->SetString("value-" + std::to_string(i), texts[i]);
        }
        prefs->SetInt(longKey, 77);
        prefs->SetString("", "empty key");
        ASSERT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();
        ASSERT_EQ(prefs->lastError(), "");
    }
    auto prefs = OpenOrFail(dir);
    ASSERT_TRUE(prefs);
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared as whole strings, so a truncation at a NUL or a re-encoding would show.
        EXPECT_EQ(prefs->GetString(texts[i]), texts[i]);
        EXPECT_EQ(prefs->GetString("value-" + std::to_string(i)), texts[i]);
    }
    EXPECT_EQ(prefs->GetInt(longKey), 77);
    EXPECT_EQ(prefs->GetString(""), "empty key");
    // Fourteen texts stored twice, plus the long key and the empty key, make 30; fewer would mean
    // that two keys had merged.
    EXPECT_EQ(prefs->All().size(), 2 * texts.size() + 2);
    RawDb raw(file);
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs"), std::to_string(2 * texts.size() + 2));
}

}  // namespace

namespace {

// Many saves in flight at once, then the store closed while the thread is still writing: every
// handed-over change lands, the last one wins, and the thread's reports are safe to take.
TEST_F(SqlitePreferencesTest, ManySavesInFlightAndACloseMidWriteKeepTheLastOfThem) {
    // Declared outside the scope so that it outlives the store whose handler writes it, and atomic
    // because that handler may run on the store's thread.
    std::atomic<uint64_t> committed{0};
    {
        auto prefs = OpenOrFail(dir);
        ASSERT_TRUE(prefs);
        prefs->SetCommitHandler([&](uint64_t saves) { committed = saves; });
        for (int i = 1; i <= 3000; ++i) {
            prefs->SetInt("coins", i);
            prefs->SetString("data", std::string(static_cast<size_t>(i % 200), 'x'));
            if (i % 7 == 0) prefs->DeleteKey("gone");
            if (i % 7 == 3) prefs->SetInt("gone", i);
            // Save hands the changes over without waiting for the disk, unlike SaveAndWait, which
            // is what lets saves pile up.
            EXPECT_TRUE(prefs->Save()) << prefs->lastError();
        }
    }  // closing waits for what was handed over
    EXPECT_EQ(committed.load(), 3000u);
    auto prefs = OpenOrFail(dir);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->GetInt("coins"), 3000);
    // 3000 % 200 is 0, so the last text written is empty.
    EXPECT_EQ(prefs->GetString("data"), std::string(3000 % 200, 'x'));
    // 2996 is the last multiple of 7 and deletes the key; 2999 % 7 is 3 and sets it again. Changes
    // applied out of order would leave it missing or older.
    EXPECT_EQ(prefs->GetInt("gone"), 2999);  // set after its last delete
}

}  // namespace
