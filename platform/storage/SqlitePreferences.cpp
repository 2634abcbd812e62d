/*
 * Keeps the preferences in a map in memory and saves them through a writer of its own. Open checks
 * the folder, locks it and reads the database through a connection that cannot write, and starts
 * the writer only after that, so a refusal before then leaves the database file as it was. Getters
 * and setters touch the map alone; WriteThrough hands the changed slots to the writer, and Flush
 * and WaitForSaves wait for it. Opened read-only there is no writer, and the methods that use it
 * test for that.
 */
#include "platform/storage/SqlitePreferences.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/storage/DataFolderLock.h"
#include "platform/storage/SqliteHelpers.h"
#include "platform/storage/SqliteRecovery.h"
#include "platform/storage/SqliteWriter.h"

namespace dl {
namespace {

namespace fs = std::filesystem;

// Room for every key the game has (engine/PrefKeys.h) to be written for the first time between a
// start and a quit, as on a fresh install, each up to this long, without allocating.
constexpr std::size_t kSpareKeys = 16;
// A longer key still works, but storing it in a spare may allocate.
constexpr std::size_t kSpareKeyLength = 32;

// Call it straight after the call that failed, before another one can change errno.
std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

// A link that leads nowhere is named as one: creating the folder through it would only say the name
// is taken.
Status NotADanglingLink(const std::string& dir) {
    std::error_code ec;
    // symlink_status looks at the link itself while exists follows it, so a link that does not
    // exist is one whose target is gone.
    if (!fs::is_symlink(fs::symlink_status(dir, ec)) || fs::exists(dir, ec)) return Status::Ok();
    return Status::Fail("it is a link to '" + fs::read_symlink(dir, ec).string() + "', which does not exist");
}

// Without search permission nothing in the folder can even be looked for.
Status Searchable(const std::string& dir) {
    if (::access(dir.c_str(), X_OK) != 0)
        return Status::Fail("the folder cannot be searched: " + ErrnoText());
    return Status::Ok();
}

// Creates the folder with its missing parents and makes sure it can be searched and written. The
// permissions are tested even when nothing had to be created, since create_directories is content
// with a folder that is already there.
Status MakeFolder(const std::string& dir) {
    std::error_code ec;
    if (auto link = NotADanglingLink(dir); !link) return link;
    std::vector<fs::path> made;
    // Walks up to the nearest folder that exists, before anything is created, as afterwards the
    // new ones could not be told from the old. With only /a there, /a/b/c collects /a/b/c and
    // /a/b, and the loop below then syncs their parents /a/b and /a.
    for (fs::path p = fs::absolute(dir, ec); !ec && !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        made.push_back(p);
        // The root is its own parent, so without this the walk could go on for ever.
        if (p == p.parent_path()) break;
    }
    // An error in the walk is not final: create_directories below meets the real obstacle and
    // reports it.
    ec.clear();
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return Status::Fail("it is not a folder");
    fs::create_directories(dir, ec);
    if (ec) return Status::Fail("cannot create the folder: " + ec.message());
    // A new folder's own entry must survive power loss, or the first save could vanish with it.
    for (const auto& p : made) storage::SyncFolder(p.parent_path().string());
    if (auto search = Searchable(dir); !search) return search;
    if (::access(dir.c_str(), W_OK) != 0) return Status::Fail("the folder is not writable: " + ErrnoText());
    return Status::Ok();
}

// The read-only counterpart of MakeFolder: it creates nothing and does not ask for write
// permission.
Status FolderToLookAt(const std::string& dir) {
    std::error_code ec;
    if (auto link = NotADanglingLink(dir); !link) return link;
    if (!fs::exists(dir, ec)) return Status::Fail("there is no such folder");
    if (!fs::is_directory(dir, ec)) return Status::Fail("it is not a folder");
    return Searchable(dir);
}

// FilesThere and RemoveMade pair up by position in this list, so both must go through it in the
// same order.
constexpr const char* kSides[] = {"", "-wal", "-shm", "-journal"};

// Which of the database's files are there, so that a failed first start removes only what it made.
std::vector<bool> FilesThere(const std::string& file) {
    std::vector<bool> there;
    std::error_code ec;
    // Looks at the entry without following it, so even a dangling link counts as there and is not
    // removed later.
    for (const char* side : kSides) there.push_back(fs::exists(fs::symlink_status(file + side, ec)));
    return there;
}

// Takes the answer FilesThere gave before the writer was opened. Failures to remove are ignored,
// since the caller already has an error to report.
void RemoveMade(const std::string& file, const std::vector<bool>& there) {
    std::error_code ec;
    for (std::size_t i = 0; i < there.size(); ++i)
        if (!there[i]) fs::remove(file + kSides[i], ec);
}

// HOME when it is set and not empty, else the user database's entry; empty when neither knows.
std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, hence the fallback size.
    std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves `found` null.
    // pw_dir points into `buf`, so the text is copied into the returned string before the buffer
    // goes.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace

// The order of the checks matters: folder, lock, permission, an unfinished recover, damage, then a
// lost record. Each refusal gives its kind through `why`, if that is given, and destroys the
// half-built object, which drops the lock as well.
Result<std::unique_ptr<SqlitePreferences>> SqlitePreferences::Open(const std::string& dir,
                                                                   OpenOptions options, Refusal* why) {
    using R = Result<std::unique_ptr<SqlitePreferences>>;
    auto fail = [&](Refusal kind, const std::string& reason) {
        if (why) *why = kind;
        return R::Fail("cannot use data folder '" + dir + "': " + reason);
    };
    if (why) *why = Refusal::None;
    if (dir.empty()) return fail(Refusal::Folder, "no folder given");
    if (auto usable = options.readOnly ? FolderToLookAt(dir) : MakeFolder(dir); !usable)
        return fail(Refusal::Folder, usable.error);

    std::unique_ptr<SqlitePreferences> prefs(new SqlitePreferences());
    bool busy = false;
    // Taken before the database is looked at, and for a read-only open too, so that another copy
    // cannot change the file during the checks.
    prefs->lock_ = DataFolderLock::Take(dir, &busy);
    if (busy)
        return fail(Refusal::Busy,
                    "another copy of the game is using it; close that one first, or give this one "
                    "another folder with --data-dir");
    prefs->path_ = (fs::path(dir) / kFileName).string();

    const std::string backup = (fs::path(dir) / kBackupName).string();
    const std::string recoverHint = "'dreadlanes save recover --data-dir " + dir + "'";

    std::error_code ec;
    std::map<std::string, Entry> stored;
    // Comes before the damage check, or a file with the wrong permissions would be reported as
    // broken and sent to recovery.
    if (auto denied = storage::Unreadable(prefs->path_); !denied.empty())
        return fail(Refusal::Denied, std::string(kFileName) + " cannot be read: " + denied +
                                         "; the file was left as it was and is not known to be damaged: give "
                                         "the user who plays read and write permission on it");
    if (fs::exists(prefs->path_ + SqliteRecovery::kFreshSuffix, ec))
        return fail(Refusal::Damaged, "a recover of " + std::string(kFileName) + " was cut short; " +
                                          recoverHint + " finishes it");
    const bool existed = fs::exists(prefs->path_, ec);
    if (existed) {
        const std::string reason = storage::Inspect(prefs->path_, stored);
        if (!reason.empty())
            return fail(Refusal::Damaged,
                        std::string(kFileName) + ": " + reason + "; the file was left as it was. " +
                            recoverHint +
                            " copies what can still be read into a fresh database and keeps the damaged one "
                            "beside it");
    }
    // A record that vanished is no first launch while its last good copy is there to say otherwise.
    if (stored.empty()) {
        if (const std::size_t kept = storage::CountRows(backup); kept > 0)
            return fail(Refusal::Damaged, std::string(kFileName) + (existed ? " is empty" : " is missing") +
                                              ", but " + kBackupName + " holds " + std::to_string(kept) +
                                              " preferences; nothing was written. " + recoverHint +
                                              " puts them back (to start afresh instead, remove " +
                                              kBackupName + " too)");
    }
    for (auto& [key, value] : stored) prefs->values_[key].value = std::move(value);
    // A read-only open ends here, with the lock held but no spares, no writer and nothing written.
    if (options.readOnly) return R::Ok(std::move(prefs));
    prefs->spares_.reserve(kSpareKeys);
    for (std::size_t i = 0; i < kSpareKeys; ++i) {
        Values made;
        Values::node_type node = made.extract(made.try_emplace(std::to_string(i)).first);
        node.key().reserve(kSpareKeyLength);
        prefs->spares_.push_back(std::move(node));
    }

    // Noted before the writer opens the database, since opening may create files and only those
    // may be removed on failure.
    const std::vector<bool> there = FilesThere(prefs->path_);
    auto writer =
        SqliteWriter::Open(prefs->path_, backup, options.backupEvery, prefs->values_.size() + kSpareKeys);
    if (!writer) {
        // A first launch that cannot write (a full disk) leaves no empty database to be taken for one.
        RemoveMade(prefs->path_, there);
        return fail(Refusal::Storage, std::string(kFileName) + ": " + writer.error);
    }
    prefs->writer_ = std::move(*writer.value);
    // The object stays at the same heap address when its unique_ptr is moved, so the handlers can
    // hold a plain pointer. They look up the callbacks at the time of the call, so ones set after
    // Open still count.
    SqlitePreferences* self = prefs.get();
    prefs->writer_->SetHandlers({
        [self](std::string_view cause) {
            if (self->onError_)
                self->onError_("cannot save preferences to '" + self->path_ + "': " + std::string(cause));
        },
        [self] {
            if (self->onRecovered_) self->onRecovered_();
        },
        [self](uint64_t saves) {
            if (self->onCommitted_) self->onCommitted_(saves);
        },
    });
    // A new file's entry in the folder must survive power loss too.
    storage::SyncFolder(dir);
    return R::Ok(std::move(prefs));
}

// With XDG_DATA_HOME=/data this is /data/dreadlanes, otherwise .local/share/dreadlanes in the home
// folder. Empty when no home is known, which Open then refuses.
std::string SqlitePreferences::DefaultDir() {
    // A relative value is ignored by convention: it would move with the folder the game starts in.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "dreadlanes").string();
    std::string home = HomeDir();
    if (home.empty()) return {};
    return (fs::path(home) / ".local" / "share" / "dreadlanes").string();
}

SqlitePreferences::~SqlitePreferences() {
    // Reset by hand so that the writer ends while the path and callbacks its handlers use still
    // exist. Changes that WriteThrough has not handed over are not saved here.
    writer_.reset();  // waits for what was handed over
}

// Replaces the handler set before; an empty function turns the reports off. The two setters below
// work alike.
void SqlitePreferences::SetErrorHandler(std::function<void(std::string_view)> handler) {
    onError_ = std::move(handler);
}
void SqlitePreferences::SetRecoveryHandler(std::function<void()> handler) {
    onRecovered_ = std::move(handler);
}
void SqlitePreferences::SetCommitHandler(std::function<void(uint64_t)> handler) {
    onCommitted_ = std::move(handler);
}

// A slot without a value is a deleted key and counts as missing. The pointer leads into the map,
// so use it before the key is changed again.
const IPreferences::Entry* SqlitePreferences::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() || !it->second.value ? nullptr : &*it->second.value;
}

// Finds or makes the key's slot and marks it for the next WriteThrough; the caller then sets or
// clears the value. Slots are not erased, because a deletion needs one to carry its mark to the
// writer.
SqlitePreferences::Slot& SqlitePreferences::Touch(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end() && !spares_.empty()) {
        Values::node_type node = std::move(spares_.back());
        spares_.pop_back();
        // Up to kSpareKeyLength characters fit the room reserved in Open, so neither the node nor
        // its key allocates.
        node.key().assign(key);
        it = values_.insert(std::move(node)).position;
    } else if (it == values_.end()) {
        // The spares are used up, or there were none as in a read-only open, so this one
        // allocates.
        it = values_.try_emplace(key).first;
    }
    it->second.dirty = true;
    return it->second;
}

int SqlitePreferences::GetInt(const std::string& key, int fallback) {
    const Entry* e = Find(key);
    // Kinds are not converted: a key that holds the text "5" gives the fallback here, and
    // GetString does the same for an integer.
    return e && e->isInt ? e->i : fallback;
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& fallback) {
    const Entry* e = Find(key);
    return e && !e->isInt ? e->s : fallback;
}

void SqlitePreferences::SetInt(const std::string& key, int value) {
    // The slot is marked even when the value stays the same, so setting it again still causes a
    // write.
    Slot& slot = Touch(key);
    if (!slot.value) slot.value.emplace();
    slot.value->isInt = true;
    slot.value->i = value;
    // A key that held text must not keep it beside the integer; clear keeps the storage for a
    // later text.
    slot.value->s.clear();
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
    // In place: a save in the middle of play rewrites "data" into the storage it already has.
    Slot& slot = Touch(key);
    if (!slot.value) slot.value.emplace();
    slot.value->isInt = false;
    slot.value->i = 0;
    slot.value->s.assign(value);
}

bool SqlitePreferences::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void SqlitePreferences::DeleteKey(const std::string& key) {
    // A key that was not known gets an empty slot as well, so its deletion also reaches the
    // writer.
    Touch(key).value.reset();
}

// A copy of what the getters would find, changes not yet saved included and deleted keys left out.
std::map<std::string, IPreferences::Entry> SqlitePreferences::All() {
    std::map<std::string, Entry> all;
    for (const auto& [key, slot] : values_)
        if (slot.value) all.emplace(key, *slot.value);
    return all;
}

// Hands every marked slot to the writer, then submits them together as one save. Read-only, it
// reports an error and returns false, even when nothing has changed.
bool SqlitePreferences::WriteThrough() {
    if (!writer_) {
        if (onError_) onError_("cannot save preferences to '" + path_ + "': opened only to look");
        return false;
    }
    bool any = false;
    for (auto& [key, slot] : values_) {
        if (!slot.dirty) continue;
        writer_->Put(key, slot.value);
        // Cleared on handing over and not on success: what fails to be saved waits in the writer
        // and is no longer tracked here.
        slot.dirty = false;
        any = true;
    }
    // Nothing new, but what failed before is still waiting: this save is its retry.
    if (!any && writer_->lastError().empty()) return true;
    return writer_->Submit();
}

bool SqlitePreferences::Flush() {
    // Without an earlier failure Flush only waits, so new changes need a WriteThrough first.
    if (!writer_) return false;
    // What failed before gets one more try, as at quit.
    if (!writer_->lastError().empty()) static_cast<void>(WriteThrough());
    // The outcome of the wait is the answer, which is why the result of the retry above is
    // dropped.
    return writer_->Wait();
}

bool SqlitePreferences::WaitForSaves() {
    // Unlike Flush this does not retry what failed. False also when opened read-only.
    return writer_ && writer_->Wait();
}

std::string SqlitePreferences::lastError() const {
    if (!writer_) return {};
    std::string cause = writer_->lastError();
    // Worded like the message the error handler gets, so both read the same to the player.
    return cause.empty() ? cause : "cannot save preferences to '" + path_ + "': " + cause;
}

// What waits in the writer plus the slots not handed over yet: 3 waiting and 2 marked give 5.
// Read-only, only the marked slots count.
std::size_t SqlitePreferences::pendingCount() const {
    std::size_t n = writer_ ? writer_->waiting() : 0;
    for (const auto& [key, slot] : values_) n += slot.dirty;
    return n;
}

}  // namespace dl
