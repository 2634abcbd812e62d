#include "platform/storage/SqliteRecovery.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "engine/Preferences.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/SqliteHelpers.h"
#include "platform/storage/SqlitePages.h"
#include "platform/storage/SqlitePreferences.h"

namespace dl {
namespace {

namespace fs = std::filesystem;
using Rows = std::map<std::string, IPreferences::Entry>;

constexpr char kSignature[] = "SQLite format 3";  // with its terminator, the header's first 16 bytes

// Whatever rows SQLite can read: from the front of the table up to the first bad page, then from
// the back. A schema SQLite would refuse is taken as it stands.
void ReadBothEnds(sqlite3* db, Rows& rows) {
    static_cast<void>(storage::Exec(db, "PRAGMA writable_schema=ON"));
    Rows back;
    static_cast<void>(storage::ReadRows(db, back, " ORDER BY rowid DESC"));
    static_cast<void>(storage::ReadRows(db, rows));
    for (auto& [key, value] : back) rows.emplace(key, std::move(value));
}

// The same through a copy in memory whose header says it is a database: SQLite refuses a file whose
// signature is damaged before it reads anything else.
void ReadHeaderMended(const std::string& file, Rows& rows) {
    std::string bytes = storage::ReadFileBytes(file);
    if (bytes.size() < 100 || bytes.compare(0, sizeof kSignature, kSignature, sizeof kSignature) == 0) return;
    bytes.replace(0, sizeof kSignature, kSignature, sizeof kSignature);
    bytes[18] = bytes[19] = 1;  // a copy in memory has no log to read
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char*>(bytes.data()),
                            static_cast<sqlite3_int64>(bytes.size()),
                            static_cast<sqlite3_int64>(bytes.size()),
                            SQLITE_DESERIALIZE_READONLY) == SQLITE_OK)
        ReadBothEnds(db, rows);
    sqlite3_close(db);
}

// Every means in turn, each for the keys the ones before it could not read.
void Salvage(const std::string& file, Rows& rows, SqliteRecovery::Report& report) {
    auto add = [&rows](Rows& from) {
        std::size_t n = 0;
        for (auto& [key, value] : from) n += rows.emplace(key, std::move(value)).second;
        return n;
    };
    Rows direct, mended, pages;
    if (auto opened = storage::OpenReadOnly(file)) {
        ReadBothEnds(*opened.value, direct);
        sqlite3_close(*opened.value);
    }
    ReadHeaderMended(file, mended);
    storage::ScanPages(file, pages);
    const std::size_t asItIs = add(direct);
    report.fromHeaderMended = add(mended);
    report.fromPages = add(pages);
    report.fromDamaged += asItIs + report.fromHeaderMended + report.fromPages;
}

// The last good copy's rows, or why there are none.
std::string ReadBackup(const std::string& file, Rows& rows) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return "there is no copy of an earlier database";
    if (auto denied = storage::Unreadable(file); !denied.empty())
        return "the copy of an earlier database cannot be read: " + denied;
    std::string reason = storage::Inspect(file, rows);
    if (!reason.empty()) rows.clear();
    return reason.empty() ? std::string()
                          : "the copy of an earlier database cannot be read either: " + reason;
}

std::string BackupDate(const std::string& file) {
    std::error_code ec;
    auto when = fs::last_write_time(file, ec);
    if (ec) return "an unknown time";
    // The file clock may count from another epoch than the system clock, so the time is converted
    // first.
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(when));
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

// The name the damaged file is kept under: the one an interrupted recover already gave it, or a new
// dated one.
std::string KeptName(const std::string& file) {
    struct stat self {};
    if (::stat(file.c_str(), &self) == 0) {
        const std::string prefix = fs::path(file).filename().string() + ".damaged-";
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path(), ec)) {
            struct stat other {};
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0 && ::stat(entry.path().c_str(), &other) == 0 &&
                other.st_ino == self.st_ino && other.st_dev == self.st_dev)
                return entry.path().string();
        }
    }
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

Status SyncFile(const std::string& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        Status failed = Status::Fail(std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return failed;
    }
    ::close(fd);
    return Status::Ok();
}

// A second name for `from`, so the file is never without one; a copy where links are not to be had.
Status KeepUnder(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (::link(from.c_str(), to.c_str()) == 0 || errno == EEXIST) return Status::Ok();
    fs::copy_file(from, to, ec);
    if (ec) return Status::Fail(ec.message());
    return SyncFile(to);
}

Status WriteFresh(const std::string& file, const Rows& rows) {
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(file + "-journal", ec);
    sqlite3* db = nullptr;
    Status done = Status::Ok();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        done = Status::Fail(db ? sqlite3_errmsg(db) : "cannot create the file");
    for (const char* sql :
         {"PRAGMA synchronous=FULL", "PRAGMA journal_mode=DELETE", storage::kCreateTable, "BEGIN"})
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

Result<SqliteRecovery::Report> SqliteRecovery::Run(const std::string& dir, const Step& beforeStep) {
    using R = Result<Report>;
    auto step = [&beforeStep](const char* what) {
        if (beforeStep) beforeStep(what);
    };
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
    const std::string fresh = file + kFreshSuffix;
    const std::string part = fresh + ".part";

    // A file the game may not read is not known to be damaged: it is left to its owner.
    if (auto denied = storage::Unreadable(file); !denied.empty())
        return R::Fail("cannot read '" + file + "': " + denied +
                       "; it was left as it was: give the user who plays read and write permission on it");

    Rows rows, current;
    const bool interrupted = fs::exists(fresh, ec);
    const bool present = fs::exists(file, ec);
    const bool readable = present && storage::Inspect(file, current).empty();
    // A database that reads is never set aside, unless it is an empty one standing in for a lost one.
    if (readable && !interrupted && !(current.empty() && storage::CountRows(backup) > 0)) {
        report.sound = true;
        return R::Ok(std::move(report));
    }
    // What a recover cut short had already gathered is the best there is: it read the damaged file
    // before any of it was moved.
    if (interrupted) {
        Rows left;
        if (storage::Inspect(fresh, left).empty()) rows = std::move(left);
        report.fromInterrupted = rows.size();
    }
    if (readable) {
        for (auto& [key, value] : current) report.fromDamaged += rows.emplace(key, std::move(value)).second;
    } else if (present) {
        Salvage(file, rows, report);
    }
    Rows older;
    report.backupState = ReadBackup(backup, older);
    if (report.backupState.empty()) {
        for (auto& [key, value] : older) report.fromBackup += rows.emplace(key, std::move(value)).second;
        report.backupState = "the copy of " + BackupDate(backup) + " gave the keys the damaged file lost";
    }

    // The fresh file is whole and on disk before it takes any name the game or a recover reads.
    if (auto written = WriteFresh(part, rows); !written)
        return R::Fail("cannot write a fresh database in '" + dir + "': " + written.error);
    step("sync the fresh database");
    if (auto synced = SyncFile(part); !synced) {
        fs::remove(part, ec);
        return R::Fail("cannot write a fresh database in '" + dir + "': " + synced.error);
    }
    step("rename the fresh database to its waiting name");
    fs::rename(part, fresh, ec);
    if (ec) {
        auto failed = R::Fail("cannot write a fresh database in '" + dir + "': " + ec.message());
        fs::remove(part, ec);
        return failed;
    }
    step("sync the folder");
    storage::SyncFolder(dir);

    if (present && (fs::file_size(file, ec) > 0 || fs::exists(file + "-wal", ec))) {
        // A second name first: the damaged file and its log are never without one.
        report.keptAs = KeptName(file);
        step("keep the damaged database under its own name");
        for (const char* side : {"", "-wal"}) {
            if (*side && !fs::exists(file + side, ec)) continue;
            if (auto kept = KeepUnder(file + side, report.keptAs + side); !kept)
                return R::Fail("cannot keep the damaged database as '" + report.keptAs + side + "': " +
                               kept.error + "; the fresh one waits as '" + fresh + "' for the next recover");
        }
        step("sync the folder");
        storage::SyncFolder(dir);
    }
    // Left beside the fresh file, the damaged log would be read as the fresh file's own.
    step("remove the damaged database's log");
    for (const char* side : {"-wal", "-shm"}) fs::remove(file + side, ec);
    step("rename the fresh database over the damaged one");
    fs::rename(fresh, file, ec);
    if (ec)
        return R::Fail("cannot put the fresh database in place: " + ec.message() + "; it waits as '" + fresh +
                       "' for the next recover");
    step("sync the folder");
    storage::SyncFolder(dir);
    return R::Ok(std::move(report));
}

}  // namespace dl
