#include "platform/storage/SqlitePreferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace dl {
namespace {

namespace fs = std::filesystem;

constexpr int kKindInt = 0;
constexpr int kKindText = 1;

// How long a save waits for another process holding the file (a second copy of the game, a database
// browser) before it fails and leaves the changes for the next save; short, as it stalls a frame.
constexpr int kBusyTimeoutMs = 250;

void SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Best effort: some file systems cannot sync a folder, and the data itself is synced by SQLite.
    (void)::fsync(fd);
    ::close(fd);
}

[[nodiscard]] bool MakeFolder(const std::string& dir, std::string* reason) {
    std::error_code ec;
    std::vector<fs::path> made;
    for (fs::path p = fs::absolute(dir, ec); !ec && !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        made.push_back(p);
        if (p == p.parent_path()) break;
    }
    ec.clear();
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        *reason = "it is not a folder";
        return false;
    }
    fs::create_directories(dir, ec);
    if (ec) {
        *reason = "cannot create the folder: " + ec.message();
        return false;
    }
    // A new folder's own entry must survive power loss, or the first save could vanish with it.
    for (const auto& p : made) SyncFolder(p.parent_path());
    if (::access(dir.c_str(), W_OK) != 0) {
        *reason = "the folder is not writable: " + std::error_code(errno, std::generic_category()).message();
        return false;
    }
    return true;
}

std::string ColumnText(sqlite3_stmt* st, int col) {
    // Length first-hand: texts may hold any bytes, so no reliance on a terminator.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    int n = sqlite3_column_bytes(st, col);
    return text ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

[[nodiscard]] bool Exec(sqlite3* db, const char* sql, std::string* reason) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    *reason = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

void RollBack(sqlite3* db) {
    // Some errors roll the transaction back by themselves; ROLLBACK then would only fail.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

int BindText(sqlite3_stmt* st, int index, const std::string& s) {
    return sqlite3_bind_text64(st, index, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::string& dir, std::string* error) {
    auto fail = [&](const std::string& reason) -> std::unique_ptr<SqlitePreferences> {
        if (error) *error = "cannot use data folder '" + dir + "': " + reason;
        return nullptr;
    };
    if (dir.empty()) return fail("no folder given");
    std::string reason;
    if (!MakeFolder(dir, &reason)) return fail(reason);

    std::unique_ptr<SqlitePreferences> prefs(new SqlitePreferences());
    prefs->path_ = (fs::path(dir) / kFileName).string();
    int rc = sqlite3_open_v2(prefs->path_.c_str(), &prefs->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) {
        return fail(std::string(kFileName) + ": " +
                    (prefs->db_ ? sqlite3_errmsg(prefs->db_) : sqlite3_errstr(rc)));
    }
    // SQLite quietly falls back to read-only when it may not write; that would fail only at the first save.
    if (sqlite3_db_readonly(prefs->db_, "main") == 1) return fail(std::string(kFileName) + " is read-only");
    sqlite3_busy_timeout(prefs->db_, kBusyTimeoutMs);
    if (!prefs->Prepare(&reason)) return fail(std::string(kFileName) + ": " + reason);
    // Likewise for a new file's entry in the folder.
    SyncFolder(dir);
    return prefs;
}

std::string SqlitePreferences::DefaultDir() {
    // A relative value is ignored by convention: it would move with the folder the game starts in.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "dreadlanes").string();
    std::string home = HomeDir();
    if (home.empty()) return {};
    return (fs::path(home) / ".local" / "share" / "dreadlanes").string();
}

SqlitePreferences::~SqlitePreferences() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close(db_);
}

bool SqlitePreferences::Prepare(std::string* reason) {
    // Everything that can refuse the file runs before anything that writes to it, so a file we turn
    // down is left exactly as it was. FULL makes COMMIT return only after the sync, which is what
    // lets Save() promise durability.
    if (!Exec(db_, "PRAGMA synchronous=FULL", reason)) return false;

    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr) != SQLITE_OK) {
        *reason = sqlite3_errmsg(db_);
        return false;
    }
    int rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? ColumnText(check, 0) : sqlite3_errmsg(db_);
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) {
        *reason = verdict;
        return false;
    }
    if (verdict != "ok") {
        // The check reports one problem per line under a heading; the first problem says enough.
        std::string_view first = verdict;
        if (auto nl = first.find('\n'); nl != std::string_view::npos && first.substr(0, 3) == "***")
            first.remove_prefix(nl + 1);
        first = first.substr(0, first.find('\n'));
        *reason = "damaged: " + std::string(first);
        return false;
    }

    if (!Exec(db_,
              "CREATE TABLE IF NOT EXISTS prefs("
              "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT)",
              reason))
        return false;
    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    if (sqlite3_prepare_v3(db_,
                           "INSERT INTO prefs(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4) "
                           "ON CONFLICT(key) DO UPDATE SET "
                           "kind = excluded.kind, ivalue = excluded.ivalue, svalue = excluded.svalue",
                           -1, flags, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, flags, &erase_, nullptr) !=
            SQLITE_OK) {
        *reason = sqlite3_errmsg(db_);
        return false;
    }
    if (!Load(reason)) return false;
    // A save is then one append to the log and one sync, and a torn one is simply ignored on reopen.
    return Exec(db_, "PRAGMA journal_mode=WAL", reason);
}

bool SqlitePreferences::Load(std::string* reason) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, ivalue, svalue FROM prefs", -1, &st, nullptr) !=
        SQLITE_OK) {
        *reason = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Entry e;
        if (sqlite3_column_int(st, 1) == kKindText) {
            e.isInt = false;
            e.s = ColumnText(st, 3);
        } else {
            // Clamped, not wrapped: a hand-edited huge number should read as the nearest int.
            e.i = static_cast<int>(std::clamp<std::int64_t>(sqlite3_column_int64(st, 2), INT_MIN, INT_MAX));
        }
        saved_.insert_or_assign(ColumnText(st, 0), std::move(e));
    }
    if (rc != SQLITE_DONE) *reason = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

const IPreferences::Entry* SqlitePreferences::Find(const std::string& key) const {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second ? &*it->second : nullptr;
    auto it = saved_.find(key);
    return it == saved_.end() ? nullptr : &it->second;
}

int SqlitePreferences::GetInt(const std::string& key, int fallback) {
    const Entry* e = Find(key);
    return e && e->isInt ? e->i : fallback;
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& fallback) {
    const Entry* e = Find(key);
    return e && !e->isInt ? e->s : fallback;
}

void SqlitePreferences::SetInt(const std::string& key, int value) {
    pending_.insert_or_assign(key, Entry{true, value, {}});
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
    pending_.insert_or_assign(key, Entry{false, 0, value});
}

bool SqlitePreferences::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void SqlitePreferences::DeleteKey(const std::string& key) {
    pending_.insert_or_assign(key, std::nullopt);
}

std::map<std::string, IPreferences::Entry> SqlitePreferences::All() {
    std::map<std::string, Entry> all = saved_;
    for (const auto& [key, change] : pending_) {
        if (change)
            all.insert_or_assign(key, *change);
        else
            all.erase(key);
    }
    return all;
}

bool SqlitePreferences::WriteOne(const std::string& key, const std::optional<Entry>& change,
                                 std::string* reason) {
    sqlite3_stmt* st = change ? upsert_ : erase_;
    int rc = BindText(st, 1, key);
    if (change && rc == SQLITE_OK) {
        rc = sqlite3_bind_int(st, 2, change->isInt ? kKindInt : kKindText);
        if (rc == SQLITE_OK)
            rc = change->isInt ? sqlite3_bind_int(st, 3, change->i) : sqlite3_bind_null(st, 3);
        if (rc == SQLITE_OK) rc = change->isInt ? sqlite3_bind_null(st, 4) : BindText(st, 4, change->s);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    // Read before reset, which may replace the message.
    const bool ok = rc == SQLITE_DONE;
    if (!ok) *reason = sqlite3_errmsg(db_);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return ok;
}

bool SqlitePreferences::WritePending(std::string* reason) {
    // IMMEDIATE takes the write lock up front, so a busy file fails here and not halfway through.
    if (!Exec(db_, "BEGIN IMMEDIATE", reason)) return false;
    for (const auto& [key, change] : pending_) {
        if (!WriteOne(key, change, reason)) {
            RollBack(db_);
            return false;
        }
    }
    if (!Exec(db_, "COMMIT", reason)) {
        RollBack(db_);
        return false;
    }
    return true;
}

bool SqlitePreferences::WriteThrough() {
    if (pending_.empty()) {
        lastError_.clear();
        return true;
    }
    std::string reason;
    if (!WritePending(&reason)) {
        Fail(std::move(reason));
        return false;
    }
    for (auto& [key, change] : pending_) {
        if (change)
            saved_.insert_or_assign(key, std::move(*change));
        else
            saved_.erase(key);
    }
    pending_.clear();
    lastError_.clear();
    return true;
}

void SqlitePreferences::Fail(std::string reason) {
    lastError_ = "cannot save preferences to '" + path_ + "': " + reason;
    if (onError_) onError_(lastError_);
}

}  // namespace dl
