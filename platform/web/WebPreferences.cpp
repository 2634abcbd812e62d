/*
 * Turns the whole set of preferences into one checked text record and back, and keeps that record
 * in the browser's storage through the page's script. Open reads and checks the stored record;
 * WriteThrough encodes everything again and hands it over. A write can fail twice: at once, in
 * what Put returns, or later, when the script calls dl_storage_written. That call finds its object
 * through the static pointer opened, so one object at a time gets the answers.
 */
#include "platform/web/WebPreferences.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// Only the page's script calls the marked function, so without this the linker could drop it as
// unused.
#define EMSCRIPTEN_KEEPALIVE_IF EMSCRIPTEN_KEEPALIVE
#else
#define EMSCRIPTEN_KEEPALIVE_IF
#endif

namespace dl::web {

namespace {

constexpr std::string_view kHeader = "dreadlanes-prefs 1\n";

// 64-bit FNV-1a, which finds accidental damage to a record. The bytes are taken as unsigned, or
// those above 127 would be sign-extended and change the hash.
uint64_t Fnv(std::string_view s) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// Keeps raw tabs and newlines out of keys and values, because they part the fields and lines of a
// record. The backslash is escaped too, so the text can be turned back without doubt.
std::string Escaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

bool Unescaped(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // A backslash with nothing after it is an error, as is an unknown escape below; out then
        // holds only the part read so far.
        if (++i == s.size()) return false;
        if (s[i] == '\\')
            out += '\\';
        else if (s[i] == 'n')
            out += '\n';
        else if (s[i] == 't')
            out += '\t';
        else
            return false;
    }
    return true;
}

// Empty parts are kept, so n separators give n + 1 parts. The parts point into the caller's text,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char by) {
    std::vector<std::string_view> parts;
    for (size_t at = 0;;) {
        const size_t next = s.find(by, at);
        parts.push_back(s.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

#ifdef __EMSCRIPTEN__
// The page's script (shell/page.js) reads the database before the game starts and keeps the
// records as last handed over; a missing one is null.
// clang-format off
EM_JS(char*, dl_storage_get, (const char* name), {
    const v = Module.dlStore.records[UTF8ToString(name)];
    return typeof v === "string" ? allocateUTF8(v) : 0;
});
// Null when the write is under way; otherwise why it cannot begin.
EM_JS(char*, dl_storage_put, (const char* record, int backupToo), {
    const why = Module.dlStore.put(UTF8ToString(record), !!backupToo);
    return why ? allocateUTF8(why) : 0;
});
EM_JS(char*, dl_storage_refused, (), { return allocateUTF8(Module.dlStore.refused || "refused"); });
// clang-format on

std::string Owned(char* text) {
    if (!text) return {};
    std::string s(text);
    // The script's strings are allocated with malloc, so each is copied and freed here once.
    std::free(text);
    return s;
}

std::optional<std::string> Get(const char* name) {
    char* v = dl_storage_get(name);
    // Tested before Owned, which would turn a missing record into an empty one.
    if (!v) return std::nullopt;
    return Owned(v);
}

// An empty answer means the write has begun, not that it is on disk.
std::string Put(const std::string& record, bool backupToo) {
    return Owned(dl_storage_put(record.c_str(), backupToo ? 1 : 0));
}

double NowSeconds() {
    return emscripten_get_now() / 1000.0;
}
#else
// Built only for the page; these stand in where the record's form is checked off it.
std::optional<std::string> Get(const char*) {
    return std::nullopt;
}
std::string Put(const std::string&, bool) {
    return "no browser storage";
}
double NowSeconds() {
    return 0;
}
#endif

}  // namespace

std::string EncodeRecord(IPreferences& prefs) {
    std::string body(kHeader);
    const auto all = prefs.All();
    for (const auto& [key, e] : all) {
        body += e.isInt ? "i\t" : "s\t";
        body += Escaped(key);
        body += '\t';
        body += e.isInt ? std::to_string(e.i) : Escaped(e.s);
        body += '\n';
    }
    // The closing line holds the number of entries and the hash of all before it, header included.
    // At its longest it needs 43 bytes with the terminator: 4 + 20 + 1 + 16 + 1 + 1.
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %016" PRIx64 "\n", all.size(), Fnv(body));
    return body + end;
}

// Entries go into the target as they are read, so after a false it may hold some of them and
// should be dropped.
bool DecodeRecord(std::string_view text, IPreferences& into) {
    if (text.rfind(kHeader, 0) != 0 || text.empty() || text.back() != '\n') return false;
    // Searched from the back, since a saved value may itself contain these letters; the closing
    // line must also start right after a newline.
    const size_t endAt = text.rfind("end ");
    if (endAt == std::string_view::npos || (endAt > 0 && text[endAt - 1] != '\n')) return false;
    const std::string_view body = text.substr(0, endAt);
    size_t count = 0;
    uint64_t hash = 0;
    const std::string end(text.substr(endAt, text.size() - endAt - 1));
    char extra = 0;
    // Exactly two conversions must succeed: a third means something follows the 16 hash digits.
    if (std::sscanf(end.c_str(), "end %zu %16" SCNx64 "%c", &count, &hash, &extra) != 2 || hash != Fnv(body))
        return false;
    const auto lines = Split(body.substr(kHeader.size()), '\n');
    // The last part is what follows the body's closing newline: nothing.
    if (lines.size() != count + 1) return false;
    std::string key, value;
    for (size_t k = 0; k < count; ++k) {
        const auto fields = Split(lines[k], '\t');
        if (fields.size() != 3 || !Unescaped(fields[1], key) || !Unescaped(fields[2], value)) return false;
        if (fields[0] == "i") {
            char* stop = nullptr;
            const long v = std::strtol(value.c_str(), &stop, 10);
            // The empty test is needed because strtol reads an empty text as 0 without complaint.
            if (value.empty() || *stop || v < INT32_MIN || v > INT32_MAX) return false;
            into.SetInt(key, static_cast<int>(v));
        } else if (fields[0] == "s") {
            into.SetString(key, value);
        } else {
            return false;
        }
    }
    return true;
}

Result<std::unique_ptr<WebPreferences>> WebPreferences::Open() {
    using R = Result<std::unique_ptr<WebPreferences>>;
    std::unique_ptr<WebPreferences> prefs(new WebPreferences());
    // If a check below fails, prefs is destroyed and its destructor sets this back to null.
    opened = prefs.get();
    const auto record = Get(kName);
    if (!record || record->empty()) {
        // Starting empty is allowed only when the copy is missing, unreadable or without entries;
        // otherwise later saves could replace the progress it holds.
        MemoryPreferences backup;
        const auto copy = Get(kBackupName);
        if (copy && DecodeRecord(*copy, backup) && !backup.All().empty())
            return R::Fail(
                "cannot use saved preferences: the record is gone while its last good copy holds "
                "progress; both are left as they are");
        return R::Ok(std::move(prefs));
    }
    if (!DecodeRecord(*record, *prefs))
        return R::Fail("cannot use saved preferences: the record fails its check and is left as it is");
    return R::Ok(std::move(prefs));
}

WebPreferences* WebPreferences::opened = nullptr;

WebPreferences::~WebPreferences() {
    // An object that is no longer the registered one leaves the pointer to its successor alone.
    if (opened == this) opened = nullptr;
}

void WebPreferences::Failed(std::string why) {
    lastError_ = "cannot save preferences to the browser's storage: " + why;
    if (onError_) onError_(lastError_);
}

bool WebPreferences::WriteThrough() {
    const double now = NowSeconds();
    // The copy goes with the record, in its transaction; one that fails is due again next save.
    const bool backupToo = now - lastBackup_ >= static_cast<double>(kBackupEvery.count());
    if (std::string why = Put(EncodeRecord(*this), backupToo); !why.empty()) {
        Failed(std::move(why));
        return false;
    }
    // Noted at the hand-over, so saves made before the answer arrives do not ask for another copy.
    if (backupToo) lastBackup_ = now;
    return true;
}

void WebPreferences::Written(bool ok, bool withBackup) {
    if (!ok) {
        // A time so far back makes the copy due again: 10 seconds into the page's life, 1000000010
        // seconds seem to have passed.
        if (withBackup) lastBackup_ = -1e9;
#ifdef __EMSCRIPTEN__
        Failed(Owned(dl_storage_refused()));
#else
        Failed("refused");
#endif
        return;
    }
    // A kept error marks this as the first success after a failure, so recovery is reported once
    // and not after each save.
    if (!lastError_.empty() && onRecovery_) onRecovery_();
    lastError_.clear();
}

}  // namespace dl::web

// The page's script, once a write handed over is in the database (ok) or refused.
extern "C" EMSCRIPTEN_KEEPALIVE_IF void dl_storage_written(int ok, int withBackup) {
    // The answer can arrive after the preferences are gone, and is then dropped.
    if (dl::web::WebPreferences* prefs = dl::web::WebPreferences::opened)
        prefs->Written(ok != 0, withBackup != 0);
}
