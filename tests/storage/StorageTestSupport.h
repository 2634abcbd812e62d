#pragma once
// A fresh folder per test, and a second, independent connection to look at or interfere with the file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/storage/SqlitePreferences.h"

namespace storage_test {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "dl-storage-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Entries as "i:<int>" or "s:<text>", so comparisons print readably.
using Dumped = std::map<std::string, std::string>;
inline Dumped Dump(const std::map<std::string, dl::IPreferences::Entry>& all) {
    Dumped out;
    for (const auto& [k, e] : all) out[k] = e.isInt ? "i:" + std::to_string(e.i) : "s:" + e.s;
    return out;
}

// Opens the store or fails the current test with the reason.
inline std::unique_ptr<dl::SqlitePreferences> OpenOrFail(const std::string& dir) {
    auto prefs = dl::SqlitePreferences::Open(dir);
    EXPECT_TRUE(prefs) << prefs.error;
    return prefs ? std::move(*prefs.value) : nullptr;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A save that waits for the storage thread, so what follows sees the file as the save left it.
inline bool SaveAndWait(dl::SqlitePreferences& prefs) {
    static_cast<void>(prefs.Save());
    return prefs.WaitForSaves();
}

// Runs `fn` in a child process and returns what it returned. `asAnotherUser`: as someone else than
// the files' owner when this is root, whom permissions would not bind.
inline std::string InChild(const std::function<std::string()>& fn, bool asAnotherUser = false,
                           const std::function<void()>& before = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (asAnotherUser && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            std::_Exit(3);
        if (before) before();
        const std::string said = fn();
        (void)!::write(fds[1], said.data(), said.size());
        std::_Exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "child failed: " + std::to_string(status);
}

// What is really in the file, read past the store's caches.
class RawDb {
public:
    explicit RawDb(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file);
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        char* msg = nullptr;
        int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg);
        std::string why = msg ? msg : "";
        sqlite3_free(msg);
        if (rc != SQLITE_OK) throw std::runtime_error(sql + ": " + why);
    }

    // The single value of a query, or "<none>" when it yields no row.
    std::string Scalar(const std::string& sql, const std::string& bind = {}) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        if (sqlite3_bind_parameter_count(st) > 0)
            sqlite3_bind_text64(st, 1, bind.data(), bind.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        std::string out = "<none>";
        if (sqlite3_step(st) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            out = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, 0))) : "<null>";
        }
        sqlite3_finalize(st);
        return out;
    }

    // A key's stored row as "kind|ivalue|svalue", or "<none>".
    std::string Row(const std::string& key) {
        return Scalar(
            "SELECT kind || '|' || ifnull(ivalue, 'null') || '|' || ifnull(svalue, 'null') FROM prefs "
            "WHERE key = ?1",
            key);
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace storage_test
