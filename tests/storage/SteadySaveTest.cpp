// Saves in the middle of play must not touch the heap: this binary counts every allocation made
// through new, on the game's thread and the storage thread alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "tests/support/CountAllocations.h"

namespace {

using namespace storage_test;

// The saves a level makes, each waited for so the storage thread takes them one at a time: a
// pickup's record alone, the level's end with a best score written for the first time, the
// settings page, a medal, a key deleted and written again, and a burst the thread takes together.
struct SaveInPlay {
    const char* what;
    std::function<void(dl::SqlitePreferences&, const std::string& record)> change;
};

// Longer than a string holds in place, and made before the saves are counted.
const std::string kLongKey = "medal.gold.first-of-its-kind";

const std::vector<SaveInPlay>& SavesInPlay() {
    static const std::vector<SaveInPlay> saves = {
        {"a pickup's record alone", [](auto& p, const auto& r) { p.SetString("data", r); }},
        {"the level's end, its first best score",
         [](auto& p, const auto& r) {
             p.SetInt("best", 120);
             p.SetInt("played", 4);
             p.SetString("data", r);
         }},
        {"a setting alone", [](auto& p, const auto&) { p.SetInt("musicVolume", 3); }},
        {"the record after the setting", [](auto& p, const auto& r) { p.SetString("data", r); }},
        {"a first medal under a long key", [](auto& p, const auto&) { p.SetInt(kLongKey, 1); }},
        {"a key deleted", [](auto& p, const auto&) { p.DeleteKey("played"); }},
        {"the deleted key written again",
         [](auto& p, const auto& r) {
             p.SetInt("played", 5);
             p.SetString("data", r);
         }},
    };
    return saves;
}

TEST(SqlitePreferencesSteadySave, SavesInPlayAllocateNothingOnceTheRecordHasBeenSaved) {
    TempDir tmp;
    const std::string dir = tmp / "data";
    const std::string record(180, 'A');
    {
        auto prefs = OpenOrFail(dir);
        ASSERT_TRUE(prefs);
        // As a start leaves it: the record and the player's count saved once, the first backup made.
        prefs->SetInt("played", 3);
        prefs->SetString("data", record);
        ASSERT_TRUE(SaveAndWait(*prefs)) << prefs->lastError();

        std::string changed = record;
        for (const SaveInPlay& save : SavesInPlay()) {
            SCOPED_TRACE(save.what);
            changed[0] = static_cast<char>(changed[0] == 'A' ? 'B' : 'A');  // the same length, new coins
            const long before = dl::testing::Allocations();
            save.change(*prefs, changed);
            const bool saved = SaveAndWait(*prefs);
            EXPECT_EQ(dl::testing::Allocations() - before, 0);
            EXPECT_TRUE(saved) << prefs->lastError();
        }
        const long before = dl::testing::Allocations();
        for (int i = 0; i < 50; ++i) {
            changed[1] = static_cast<char>('a' + i % 26);
            prefs->SetString("data", changed);
            if (i % 5 == 0) prefs->SetInt("best", 120 + i);
            static_cast<void>(prefs->Save());
        }
        EXPECT_TRUE(prefs->WaitForSaves()) << prefs->lastError();
        EXPECT_EQ(dl::testing::Allocations() - before, 0) << "a burst of saves";
    }
    RawDb db(tmp / "data/prefs.sqlite3");
    EXPECT_EQ(db.Row("best"), "0|165|null");
    EXPECT_EQ(db.Row("played"), "0|5|null");
    EXPECT_EQ(db.Row(kLongKey), "0|1|null");
    EXPECT_EQ(db.Row("data").substr(0, 8), "1|null|B");
}

}  // namespace
