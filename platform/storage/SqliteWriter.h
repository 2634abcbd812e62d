#pragma once
// The storage thread: it owns the writing connection and commits the changes handed to it, in the
// order they were handed over, one transaction each time it wakes. The game's thread only copies
// changed keys into slots that keep their storage, so a save costs a frame no disk wait and, once
// warmed up, no allocation.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Preferences.h"
#include "engine/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dl {

class SqliteWriter {
public:
    struct Handlers {
        // Each failed commit, with its cause. Called on the storage thread.
        std::function<void(std::string_view)> failed;
        // The first commit that succeeds after failures. Called on the storage thread.
        std::function<void()> recovered;
        // After each commit: how many hand-overs are now on disk. Called on the storage thread.
        std::function<void(uint64_t)> committed;
    };

    // Opens `file` for writing (it has been checked) and starts the thread. The last good database
    // is copied to `backup` after a commit, at most once per `backupEvery`. Room for the changes of
    // `keys` keys is made up front, so a key saved for the first time in play takes no allocation.
    static Result<std::unique_ptr<SqliteWriter>> Open(const std::string& file, std::string backup,
                                                      std::chrono::milliseconds backupEvery,
                                                      std::size_t keys);
    // Waits for what was handed over, then stops the thread.
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    // Set before the first hand-over.
    void SetHandlers(Handlers h) { handlers_ = std::move(h); }

    // One hand-over: Put each changed key, then Submit. Game thread only.
    void Put(const std::string& key, const std::optional<IPreferences::Entry>& change);
    // Wakes the thread; a hand-over after failures also retries them. Returns false while the last
    // commit failed.
    bool Submit();
    // Waits for the answer to the last hand-over: true once it is on disk, false if it failed.
    bool Wait();

    std::string lastError() const;
    std::size_t waiting() const;
    uint64_t committed() const;

private:
    struct Change {
        std::string key;
        bool taken = false;    // the slot belongs to `key` for good
        bool pending = false;  // changed since the slots were last taken
        bool erase = false;
        IPreferences::Entry value;
    };
    // One slot per key once the key has been seen, so a key rewrites into the storage it had
    // whichever keys share its save: the record's text never lands in a slot sized for a number.
    struct Slots {
        std::vector<Change> items;
        // Free slots with room for a key of ordinary length.
        void MakeRoom(std::size_t keys);
        // The key's slot, marked pending.
        Change& For(const std::string& key);
        void Set(const Change& c);
        bool Pending(const std::string& key) const;
        std::size_t pending() const;
        void Clear();
    };

    SqliteWriter() = default;
    Status Prepare();
    void Run();
    Status Commit();
    Status WriteOne(const Change& c);
    void Backup();
    std::size_t LiveRows();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string backup_;
    std::chrono::milliseconds backupEvery_{0};
    std::optional<std::chrono::steady_clock::time_point> lastBackup_;
    Handlers handlers_;

    mutable std::mutex mu_;
    std::condition_variable wake_, done_;
    Slots outbox_;    // handed over, not yet taken by the thread; guarded by mu_
    Slots inflight_;  // the thread's own while it commits
    uint64_t submitted_ = 0, committed_ = 0, failures_ = 0;
    uint64_t attempted_ = 0;  // the last generation a commit was tried for, whatever came of it
    bool failing_ = false, retry_ = false, busy_ = false, stop_ = false;
    bool handing_ = false;  // Put has begun a hand-over that Submit has not ended
    std::string lastError_;
    std::thread thread_;
};

}  // namespace dl
