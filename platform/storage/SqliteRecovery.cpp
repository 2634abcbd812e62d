#include "platform/storage/SqliteRecovery.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "engine/Preferences.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/SqliteHelpers.h"
#include "platform/storage/SqlitePreferences.h"

namespace dl {
namespace {

namespace fs = std::filesystem;
using Rows = std::map<std::string, IPreferences::Entry>;

// Whatever rows can be read: from the front of the table up to the first bad page, then from the back.
void Salvage(const std::string& file, Rows& rows) {
    auto opened = storage::OpenReadOnly(file);
    if (!opened) return;
    sqlite3* db = *opened.value;
    Rows back;
    static_cast<void>(storage::ReadRows(db, back, " ORDER BY rowid DESC"));
    static_cast<void>(storage::ReadRows(db, rows));
    for (auto& [key, value] : back) rows.emplace(key, std::move(value));
    sqlite3_close(db);
}

// The last good copy's rows, or why there are none.
std::string ReadBackup(const std::string& file, Rows& rows) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return "there is no copy of an earlier database";
    auto opened = storage::OpenReadOnly(file);
    std::string reason = opened.error;
    if (opened) {
        sqlite3* db = *opened.value;
        reason = storage::Check(db);
        if (reason.empty()) {
            if (auto read = storage::ReadRows(db, rows); !read) {
                reason = std::move(read.error);
                rows.clear();
            }
        }
        sqlite3_close(db);
    }
    return reason.empty() ? std::string()
                          : "the copy of an earlier database cannot be read either: " + reason;
}

std::string BackupDate(const std::string& file) {
    std::error_code ec;
    auto when = fs::last_write_time(file, ec);
    if (ec) return "an unknown time";
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(when));
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

std::string FreeDatedName(const std::string& file) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string name = file + ".damaged-" + stamp;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec); ++n) name = file + ".damaged-" + stamp + "-" + std::to_string(n);
    return name;
}

Status WriteFresh(const std::string& file, const Rows& rows) {
    std::error_code ec;
    fs::remove(file, ec);
    sqlite3* db = nullptr;
    Status done = Status::Ok();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        done = Status::Fail(db ? sqlite3_errmsg(db) : "cannot create the file");
    for (const char* sql : {"PRAGMA synchronous=FULL", storage::kCreateTable, "BEGIN"})
        if (done) done = storage::Exec(db, sql);
    sqlite3_stmt* st = nullptr;
    if (done && sqlite3_prepare_v2(db, "INSERT INTO prefs(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4)",
                                   -1, &st, nullptr) != SQLITE_OK)
        done = Status::Fail(sqlite3_errmsg(db));
    for (auto it = rows.begin(); done && it != rows.end(); ++it) {
        const auto& [key, e] = *it;
        sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(st, 2, e.isInt ? storage::kKindInt : storage::kKindText);
        if (e.isInt) {
            sqlite3_bind_int(st, 3, e.i);
            sqlite3_bind_null(st, 4);
        } else {
            sqlite3_bind_null(st, 3);
            sqlite3_bind_text64(st, 4, e.s.data(), e.s.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (sqlite3_step(st) != SQLITE_DONE) done = Status::Fail(sqlite3_errmsg(db));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (done) done = storage::Exec(db, "COMMIT");
    sqlite3_close(db);
    if (!done) fs::remove(file, ec);
    return done;
}

}  // namespace

Result<SqliteRecovery::Report> SqliteRecovery::Run(const std::string& dir) {
    using R = Result<Report>;
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec))
        return R::Fail("cannot use data folder '" + dir + "': there is no such folder");
    bool busy = false;
    auto lock = DataFolderLock::Take(dir, &busy);
    if (busy)
        return R::Fail("cannot use data folder '" + dir +
                       "': another copy of the game is using it; close it first");
    Report report;
    const std::string file = (fs::path(dir) / SqlitePreferences::kFileName).string();
    const std::string backup = (fs::path(dir) / SqlitePreferences::kBackupName).string();

    Rows ignored;
    if (fs::exists(file, ec) && storage::Inspect(file, ignored).empty()) {
        report.sound = true;
        return R::Ok(std::move(report));
    }

    Rows rows;
    if (fs::exists(file, ec)) Salvage(file, rows);
    report.fromDamaged = rows.size();
    Rows older;
    report.backupState = ReadBackup(backup, older);
    if (report.backupState.empty()) {
        for (auto& [key, value] : older) report.fromBackup += rows.emplace(key, std::move(value)).second;
        report.backupState = "the copy of " + BackupDate(backup) + " gave the keys the damaged file lost";
    }

    const std::string fresh = file + ".new";
    if (auto written = WriteFresh(fresh, rows); !written)
        return R::Fail("cannot write a fresh database in '" + dir + "': " + written.error);
    if (fs::exists(file, ec)) {
        report.keptAs = FreeDatedName(file);
        fs::rename(file, report.keptAs, ec);
        if (ec) {
            auto failed = R::Fail("cannot set the damaged database aside: " + ec.message());
            fs::remove(fresh, ec);
            return failed;
        }
        // Its log and index go with it, so the kept pair still opens as it was.
        for (const char* side : {"-wal", "-shm"})
            if (fs::exists(file + side, ec)) fs::rename(file + side, report.keptAs + side, ec);
    }
    fs::rename(fresh, file, ec);
    if (ec) return R::Fail("cannot put the fresh database in place: " + ec.message());
    storage::SyncFolder(dir);
    return R::Ok(std::move(report));
}

}  // namespace dl
