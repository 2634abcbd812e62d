#include "platform/storage/SqliteHelpers.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace dl::storage {

Status Exec(sqlite3* db, const char* sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return Status::Ok();
    Status failed = Status::Fail(msg ? msg : sqlite3_errmsg(db));
    sqlite3_free(msg);
    return failed;
}

std::string ColumnText(sqlite3_stmt* st, int col) {
    // Length first-hand: texts may hold any bytes, so no reliance on a terminator.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    // Asked after sqlite3_column_text, which may convert the value and so change its length.
    int n = sqlite3_column_bytes(st, col);
    return text ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

void SyncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

namespace {

std::string FileUri(const std::string& file, bool immutable) {
    std::string uri = "file:";
    for (char c : file) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789abcdef";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

}  // namespace

Result<sqlite3*> OpenReadOnly(const std::string& file) {
    sqlite3* db = nullptr;
    // Without a log everything is in the file itself, and an immutable open reads it without the
    // index and log a read-only connection would otherwise leave behind.
    const bool noLog = ::access((file + "-wal").c_str(), F_OK) != 0;
    int rc =
        sqlite3_open_v2(FileUri(file, noLog).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        auto failed = Result<sqlite3*>::Fail(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return failed;
    }
    return Result<sqlite3*>::Ok(db);
}

std::string Unreadable(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    return errno == ENOENT ? std::string() : std::strerror(errno);
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t CountRows(const std::string& file) {
    if (::access(file.c_str(), F_OK) != 0) return 0;
    std::map<std::string, IPreferences::Entry> rows;
    return Inspect(file, rows).empty() ? rows.size() : 0;
}

std::string Check(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    int rc = sqlite3_step(check);
    // Copied before the finalize below, which frees the column's text.
    std::string verdict = rc == SQLITE_ROW ? ColumnText(check, 0) : sqlite3_errmsg(db);
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return verdict;
    if (verdict == "ok") return {};
    // The check reports one problem per line under a heading; the first problem says enough.
    std::string_view first = verdict;
    // A verdict with the lines "*** heading", "problem A" and "problem B" comes out as "damaged:
    // problem A".
    if (auto nl = first.find('\n'); nl != std::string_view::npos && first.substr(0, 3) == "***")
        first.remove_prefix(nl + 1);
    return "damaged: " + std::string(first.substr(0, first.find('\n')));
}

std::string Inspect(const std::string& file, std::map<std::string, IPreferences::Entry>& to) {
    auto opened = OpenReadOnly(file);
    if (!opened) return opened.error;
    sqlite3* db = *opened.value;
    std::string reason = Check(db);
    if (reason.empty()) {
        // A file made by a first launch killed before its first commit: nothing lost, nothing to refuse.
        if (auto read = ReadRows(db, to); !read && read.error.rfind("no such table", 0) != 0)
            reason = std::move(read.error);
    }
    sqlite3_close(db);
    return reason;
}

Status ReadRows(sqlite3* db, std::map<std::string, IPreferences::Entry>& to, const char* order) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = std::string("SELECT key, kind, ivalue, svalue FROM prefs") + order;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return Status::Fail(sqlite3_errmsg(db));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        IPreferences::Entry e;
        if (sqlite3_column_int(st, 1) == kKindText) {
            e.isInt = false;
            e.s = ColumnText(st, 3);
        } else {
            // Clamped, not wrapped: a hand-edited huge number should read as the nearest int.
            e.i = static_cast<int>(std::clamp<std::int64_t>(sqlite3_column_int64(st, 2), INT_MIN, INT_MAX));
        }
        to.insert_or_assign(ColumnText(st, 0), std::move(e));
    }
    // Read before finalize, which may replace the message.
    Status read = rc == SQLITE_DONE ? Status::Ok() : Status::Fail(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return read;
}

}  // namespace dl::storage
