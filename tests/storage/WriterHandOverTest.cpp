// One save is one commit: the keys handed over together (a pack's payment in "data" and the card it
// owes beside it) reach the file together, even when the storage thread turns to its next commit
// while the game is still handing keys over.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/storage/SqliteWriter.h"
#include "tests/storage/StorageTestSupport.h"

namespace {

using namespace std::chrono_literals;

dl::IPreferences::Entry Text(std::string s) {
    dl::IPreferences::Entry e;
    e.isInt = false;
    e.s = std::move(s);
    return e;
}

bool InFile(sqlite3* db, const std::string& key) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

bool CommittedWithin(const dl::SqliteWriter& w, uint64_t count, std::chrono::milliseconds limit) {
    for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
        if (w.committed() >= count) return true;
        std::this_thread::sleep_for(5ms);
    }
    return w.committed() >= count;
}

TEST(WriterHandOver, KeysHandedOverTogetherReachTheFileTogether) {
    storage_test::TempDir dir;
    const std::string file = dir / "prefs.sqlite3";
    auto opened = dl::SqliteWriter::Open(file, "", 0ms, 8);
    ASSERT_TRUE(opened) << opened.error;
    dl::SqliteWriter& w = **opened.value;
    w.Put("played", Text("1"));
    ASSERT_TRUE(w.Submit());
    ASSERT_TRUE(w.Wait());

    // Another program holds the write lock, so the next commit waits in the thread.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    w.Put("played", Text("2"));
    ASSERT_TRUE(w.Submit());
    std::this_thread::sleep_for(100ms);  // taken up by the thread, which now waits for the lock
    w.Put("best", Text("3"));
    ASSERT_TRUE(w.Submit());  // waits its turn

    // Half of the next save is handed over when the lock goes and the thread turns to the waiting one.
    w.Put("data", Text("paid"));
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(CommittedWithin(w, 2, 3000ms)) << "the commit behind the lock";
    CommittedWithin(w, 3, 500ms);
    EXPECT_FALSE(InFile(other, "data")) << "a payment reached the file without the card it owes";

    w.Put("data.owed", Text("cobra 20"));
    ASSERT_TRUE(w.Submit());
    ASSERT_TRUE(w.Wait());
    EXPECT_TRUE(InFile(other, "best"));
    EXPECT_TRUE(InFile(other, "data"));
    EXPECT_TRUE(InFile(other, "data.owed"));
    sqlite3_close(other);
}

}  // namespace
