#pragma once
// Preferences kept in an SQLite file. Reads and writes stay in memory; Save() hands every change
// since the last Save to the storage thread, which commits them in order, one transaction each
// time. Use from one thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Preferences.h"
#include "engine/Result.h"

namespace dl {

class DataFolderLock;
class SqliteWriter;

class SqlitePreferences : public IPreferences {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    // The last good database, copied after a successful save at most once per backupEvery.
    static constexpr const char* kBackupName = "prefs.backup.sqlite3";

    struct OpenOptions {
        // Look only: the folder and the database must exist already, nothing is created or written,
        // and Save() fails.
        bool readOnly = false;
        std::chrono::milliseconds backupEvery{60'000};
    };

    // Creates `dir` (with parents) and the database in it, and holds the folder against a second copy
    // of the game. A database that fails its check is left exactly as it was, log included; so is a
    // folder whose database is missing or empty while the last good copy holds preferences, and one
    // where a recover was cut short. Fails with "cannot use data folder '<dir>': <reason>"; `why`, if
    // given, tells the kinds of failure apart: a folder that cannot be used, one in use, a database
    // to recover, one this user may not read, one that cannot be made or written.
    enum class Refusal { None, Folder, Busy, Damaged, Denied, Storage };
    static Result<std::unique_ptr<SqlitePreferences>> Open(const std::string& dir, OpenOptions options,
                                                           Refusal* why = nullptr);
    static Result<std::unique_ptr<SqlitePreferences>> Open(const std::string& dir) {
        return Open(dir, OpenOptions{});
    }
    // $XDG_DATA_HOME/dreadlanes if that is an absolute path, else $HOME/.local/share/dreadlanes;
    // empty when no home folder is known.
    static std::string DefaultDir();

    // Waits for what Save() handed over; changes made since the last Save are dropped: the game
    // decides when its progress is worth keeping.
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    int GetInt(const std::string& key, int fallback = 0) override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& fallback = "") override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    std::map<std::string, Entry> All() override;

    // Each failed commit with its reason ("cannot save preferences to '<file>': <cause>"), the first
    // success after failures, and each commit with the number of Saves now on disk. All three are
    // called on the storage thread; set them before the first Save.
    void SetErrorHandler(std::function<void(std::string_view)> handler);
    void SetRecoveryHandler(std::function<void()> handler);
    void SetCommitHandler(std::function<void(uint64_t)> handler);
    // Blocks until everything saved so far is on disk, retrying once what had failed; false if some
    // of it is not. The quit path calls it.
    [[nodiscard]] bool Flush() override;
    // Blocks until the last save handed over has its answer, trying nothing again: true once it
    // is on disk.
    [[nodiscard]] bool WaitForSaves();
    // Why the last commit failed; empty once one succeeds.
    std::string lastError() const;
    // Changes not known to be on disk: not yet saved, or saved and waiting for the storage thread.
    std::size_t pendingCount() const;
    const std::string& path() const { return path_; }

private:
    struct Slot {
        std::optional<Entry> value;  // nullopt: deleted
        bool dirty = false;
    };

    SqlitePreferences() = default;
    // Save(): hands the changes over and returns at once; false while the last commit failed (the
    // changes stay queued and the next Save or Flush tries again).
    bool WriteThrough() override;
    Slot& Touch(const std::string& key);
    const Entry* Find(const std::string& key) const;

    using Values = std::map<std::string, Slot>;

    std::string path_;
    Values values_;
    // Nodes made up front: a key written for the first time in play (a new best score) takes one of
    // these instead of allocating in the middle of a frame.
    std::vector<Values::node_type> spares_;
    std::unique_ptr<DataFolderLock> lock_;
    std::unique_ptr<SqliteWriter> writer_;  // null when read-only
    std::function<void(std::string_view)> onError_;
    std::function<void()> onRecovered_;
    std::function<void(uint64_t)> onCommitted_;
};

}  // namespace dl
