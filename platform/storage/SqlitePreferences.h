#pragma once
// Preferences kept in an SQLite file. Reads and writes stay in memory; only Save() touches the disk,
// writing every change since the last successful Save in one transaction. Use from one thread.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dl {

class SqlitePreferences : public IPreferences {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Creates `dir` (with parents) and the database in it. On failure returns null and, if `error`
    // is given, sets it to "cannot use data folder '<dir>': <reason>".
    [[nodiscard]] static std::unique_ptr<SqlitePreferences> Open(const std::string& dir, std::string* error);
    // $XDG_DATA_HOME/dreadlanes if that is an absolute path, else $HOME/.local/share/dreadlanes;
    // empty when no home folder is known.
    static std::string DefaultDir();

    // Closes without saving: the game decides when its progress is worth keeping.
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

    // Called with the reason each time a Save fails; the game sends it to its log.
    void SetErrorHandler(std::function<void(std::string_view)> handler) { onError_ = std::move(handler); }
    // Why the last Save failed; empty after a Save that succeeded.
    const std::string& lastError() const { return lastError_; }
    std::size_t pendingCount() const { return pending_.size(); }
    const std::string& path() const { return path_; }

private:
    SqlitePreferences() = default;
    // Save(): never throws. When it fails, the changes stay pending for the next Save and the reason
    // goes to lastError() and the error handler.
    bool WriteThrough() override;
    [[nodiscard]] bool Prepare(std::string* reason);
    [[nodiscard]] bool Load(std::string* reason);
    [[nodiscard]] bool WritePending(std::string* reason);
    [[nodiscard]] bool WriteOne(const std::string& key, const std::optional<Entry>& change,
                                std::string* reason);
    void Fail(std::string reason);
    // Points at the value a read should see, or null when the key is absent.
    const Entry* Find(const std::string& key) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::map<std::string, Entry> saved_;                   // what the file holds
    std::map<std::string, std::optional<Entry>> pending_;  // not yet saved; nullopt deletes the key
    std::string lastError_;
    std::function<void(std::string_view)> onError_;
};

}  // namespace dl
