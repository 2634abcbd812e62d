#include "platform/storage/SqliteWriter.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/storage/SqliteHelpers.h"

namespace dl {

namespace {

// How long a commit waits for another program holding the file (a database browser) before it
// fails and keeps the changes for the next save. The game's thread never waits on it.
constexpr int kBusyTimeoutMs = 1000;
// A key up to this long takes a slot made up front without allocating.
constexpr std::size_t kKeyRoom = 32;

int BindText(sqlite3_stmt* st, int index, const std::string& s) {
    return sqlite3_bind_text64(st, index, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void RollBack(sqlite3* db) {
    // Some errors roll the transaction back by themselves; ROLLBACK then would only fail.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace

void SqliteWriter::Slots::MakeRoom(std::size_t keys) {
    items.resize(std::max(items.size(), keys));
    for (Change& c : items) c.key.reserve(kKeyRoom);
}

SqliteWriter::Change& SqliteWriter::Slots::For(const std::string& key) {
    Change* free = nullptr;
    for (Change& c : items) {
        if (c.taken && c.key == key) {
            c.pending = true;
            return c;
        }
        if (!c.taken && !free) free = &c;
    }
    if (!free) free = &items.emplace_back();  // more keys than the room made up front
    free->taken = free->pending = true;
    free->key.assign(key);
    return *free;
}

void SqliteWriter::Slots::Set(const Change& from) {
    Change& c = For(from.key);
    c.erase = from.erase;
    c.value.isInt = from.value.isInt;
    c.value.i = from.value.i;
    c.value.s.assign(from.value.s);
}

bool SqliteWriter::Slots::Pending(const std::string& key) const {
    for (const Change& c : items)
        if (c.pending && c.key == key) return true;
    return false;
}

std::size_t SqliteWriter::Slots::pending() const {
    std::size_t n = 0;
    for (const Change& c : items) n += c.pending;
    return n;
}

void SqliteWriter::Slots::Clear() {
    for (Change& c : items) c.pending = false;
}

Result<std::unique_ptr<SqliteWriter>> SqliteWriter::Open(const std::string& file, std::string backup,
                                                         std::chrono::milliseconds backupEvery,
                                                         std::size_t keys) {
    using R = Result<std::unique_ptr<SqliteWriter>>;
    std::unique_ptr<SqliteWriter> w(new SqliteWriter());
    w->outbox_.MakeRoom(keys);
    w->inflight_.MakeRoom(keys);
    w->backup_ = std::move(backup);
    w->backupEvery_ = backupEvery;
    int rc = sqlite3_open_v2(file.c_str(), &w->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return R::Fail(w->db_ ? sqlite3_errmsg(w->db_) : sqlite3_errstr(rc));
    // SQLite quietly falls back to read-only when it may not write; that would fail only at the first save.
    if (sqlite3_db_readonly(w->db_, "main") == 1) return R::Fail("it is read-only");
    if (auto prepared = w->Prepare(); !prepared) return R::Fail(std::move(prepared.error));
    w->thread_ = std::thread([p = w.get()] { p->Run(); });
    return R::Ok(std::move(w));
}

Status SqliteWriter::Prepare() {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // FULL makes COMMIT return only after the sync; WAL makes a commit one append and one sync, and a
    // torn one is simply ignored on reopen.
    for (const char* sql : {"PRAGMA synchronous=FULL", "PRAGMA journal_mode=WAL", storage::kCreateTable})
        if (auto done = storage::Exec(db_, sql); !done) return done;
    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    if (sqlite3_prepare_v3(db_,
                           "INSERT INTO prefs(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4) "
                           "ON CONFLICT(key) DO UPDATE SET "
                           "kind = excluded.kind, ivalue = excluded.ivalue, svalue = excluded.svalue",
                           -1, flags, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, flags, &erase_, nullptr) != SQLITE_OK)
        return Status::Fail(sqlite3_errmsg(db_));
    return Status::Ok();
}

SqliteWriter::~SqliteWriter() {
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mu_);
            stop_ = true;
            retry_ = true;  // a last try for what failed before
        }
        wake_.notify_one();
        thread_.join();
    }
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close(db_);
}

void SqliteWriter::Put(const std::string& key, const std::optional<IPreferences::Entry>& change) {
    std::lock_guard<std::mutex> lock(mu_);
    handing_ = true;
    Change& c = outbox_.For(key);
    c.erase = !change;
    if (change) {
        c.value.isInt = change->isInt;
        c.value.i = change->i;
        c.value.s.assign(change->s);
    }
}

bool SqliteWriter::Submit() {
    bool ok;
    {
        std::lock_guard<std::mutex> lock(mu_);
        handing_ = false;
        ++submitted_;
        if (failing_) retry_ = true;
        ok = !failing_;
    }
    wake_.notify_one();
    return ok;
}

bool SqliteWriter::Wait() {
    std::unique_lock<std::mutex> lock(mu_);
    const uint64_t target = submitted_;
    // Waits for the answer to the last save handed over; a save after a failure is the retry, so the
    // same failure is never tried, or told, twice for one save.
    done_.wait(lock, [&] { return committed_ >= target || (failing_ && attempted_ >= target && !busy_); });
    return committed_ >= target;
}

std::string SqliteWriter::lastError() const {
    std::lock_guard<std::mutex> lock(mu_);
    return lastError_;
}

std::size_t SqliteWriter::waiting() const {
    std::lock_guard<std::mutex> lock(mu_);
    return outbox_.pending() + (busy_ ? inflight_.pending() : 0);
}

uint64_t SqliteWriter::committed() const {
    std::lock_guard<std::mutex> lock(mu_);
    return committed_;
}

void SqliteWriter::Run() {
    std::unique_lock<std::mutex> lock(mu_);
    for (;;) {
        // Never half a hand-over: keys saved together (a payment and the card it owes) commit together.
        wake_.wait(lock,
                   [&] { return stop_ || (!handing_ && submitted_ > committed_ && (!failing_ || retry_)); });
        if (submitted_ == committed_ || (failing_ && !retry_)) break;  // stopping with nothing to do
        retry_ = false;
        const uint64_t generation = submitted_;
        inflight_.Clear();
        for (const Change& c : outbox_.items)
            if (c.pending) inflight_.Set(c);
        outbox_.Clear();
        busy_ = true;
        lock.unlock();

        Status commit = Commit();
        const bool ok = commit.ok();
        if (ok) Backup();

        lock.lock();
        busy_ = false;
        attempted_ = generation;
        const bool wasFailing = failing_;
        if (ok) {
            committed_ = generation;
            failing_ = false;
            lastError_.clear();
        } else {
            // Newer changes handed over meanwhile win over the ones that failed.
            for (const Change& c : inflight_.items)
                if (c.pending && !outbox_.Pending(c.key)) outbox_.Set(c);
            ++failures_;
            failing_ = true;
            lastError_ = std::move(commit.error);
            // A save handed over while this one was being tried is the next save: it gets its try.
            if (submitted_ > generation) retry_ = true;
        }
        // The handlers run without the lock, so they may ask the writer anything.
        const std::string error = lastError_;
        lock.unlock();
        if (!ok && handlers_.failed) handlers_.failed(error);
        if (ok && wasFailing && handlers_.recovered) handlers_.recovered();
        if (ok && handlers_.committed) handlers_.committed(generation);
        lock.lock();
        done_.notify_all();
        if (stop_ && !ok) break;  // the last try at closing failed: nothing more to do
    }
    done_.notify_all();
}

Status SqliteWriter::WriteOne(const Change& c) {
    sqlite3_stmt* st = c.erase ? erase_ : upsert_;
    int rc = BindText(st, 1, c.key);
    if (!c.erase && rc == SQLITE_OK) {
        rc = sqlite3_bind_int(st, 2, c.value.isInt ? storage::kKindInt : storage::kKindText);
        if (rc == SQLITE_OK)
            rc = c.value.isInt ? sqlite3_bind_int(st, 3, c.value.i) : sqlite3_bind_null(st, 3);
        if (rc == SQLITE_OK) rc = c.value.isInt ? sqlite3_bind_null(st, 4) : BindText(st, 4, c.value.s);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    // Read before reset, which may replace the message.
    Status written = rc == SQLITE_DONE ? Status::Ok() : Status::Fail(sqlite3_errmsg(db_));
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return written;
}

Status SqliteWriter::Commit() {
    // IMMEDIATE takes the write lock up front, so a busy file fails here and not halfway through.
    if (auto begun = storage::Exec(db_, "BEGIN IMMEDIATE"); !begun) return begun;
    for (const Change& c : inflight_.items) {
        if (!c.pending) continue;
        if (auto written = WriteOne(c); !written) {
            RollBack(db_);
            return written;
        }
    }
    auto committed = storage::Exec(db_, "COMMIT");
    if (!committed) RollBack(db_);
    return committed;
}

std::size_t SqliteWriter::LiveRows() {
    sqlite3_stmt* st = nullptr;
    std::size_t n = 0;
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = static_cast<std::size_t>(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    return n;
}

void SqliteWriter::Backup() {
    const auto now = std::chrono::steady_clock::now();
    if (backup_.empty() || (lastBackup_ && now - *lastBackup_ < backupEvery_)) return;
    lastBackup_ = now;
    // A copy that holds more than the database is what a player would want back after a loss: only
    // a recover, which the player asks for, puts a database with less in front of it.
    if (LiveRows() < storage::CountRows(backup_)) return;
    // Into a file of its own first, so a kill halfway leaves the previous copy whole.
    const std::string part = backup_ + ".part";
    sqlite3* dest = nullptr;
    bool ok = sqlite3_open_v2(part.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
              SQLITE_OK;
    if (ok) {
        sqlite3_backup* b = sqlite3_backup_init(dest, "main", db_, "main");
        ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(b) == SQLITE_OK && ok;
        // A plain file that reads alone, with no log beside it.
        ok = ok && storage::Exec(dest, "PRAGMA journal_mode=DELETE").ok();
    }
    sqlite3_close(dest);
    std::error_code ec;
    if (ok) std::filesystem::rename(part, backup_, ec);
    if (!ok || ec)
        std::filesystem::remove(part, ec);
    else
        storage::SyncFolder(std::filesystem::path(backup_).parent_path().string());
}

}  // namespace dl
