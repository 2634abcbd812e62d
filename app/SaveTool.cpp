#include "app/SaveTool.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>

#include "app/InputText.h"
#include "app/Json.h"
#include "codec/Base64.h"
#include "codec/NrbfReader.h"
#include "codec/NrbfWriter.h"
#include "engine/PrefKeys.h"
#include "engine/Preferences.h"
#include "engine/Result.h"
#include "meta/SaveLoad.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/storage/SqliteRecovery.h"

namespace dl {

namespace {

// Far more monsters than the game has; keeps a typo from writing millions of empty slots.
constexpr int32_t kMaxCapacity = 1 << 16;

// A record the game calls damaged has no balance: the game never reads one from it.
std::string ToJson(const SaveLoad::GameData& r, bool sound) {
    std::string out = "{\"coins\":" + std::to_string(r.coins) + ",\"random\":" + std::to_string(r.random) +
                      ",\"balance\":" + (sound ? std::to_string(r.Balance()) : "null") + ",\"enemy\":[";
    for (size_t i = 0; i < r.enemy.size(); ++i) {
        if (i) out += ',';
        out += json::Quote(r.enemy[i]);
    }
    return out + "],\"capacity\":" + std::to_string(r.capacity) + "}";
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF. What the game's reader takes.
bool ValidUtf8(std::string_view s) {
    // Smallest code point that needs n continuation bytes, indexed by n. C0 80 decodes to 0 with n
    // = 1, which is below 0x80, so it is refused as overlong.
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Number of continuation bytes announced by the leading bits: 110 gives 1, 1110 gives 2,
        // 11110 gives 3, and other patterns give 0.
        const size_t n = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 0;
        if (n == 0 || i + n >= s.size()) return false;  // a stray continuation byte, or cut short
        // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for n of 1, 2 or 3. For
        // E2 82 AC it leaves 0x02; the loop then makes 0x82 and finally 0x20AC.
        uint32_t cp = c & (0x3F >> n);
        for (size_t k = 1; k <= n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

// Stream buffer iterators take the raw characters, so blanks and line ends arrive unchanged.
std::string ReadAll(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<int32_t> WholeNumber(const json::Value& v) {
    const double* d = v.number();
    // JSON numbers arrive as doubles: 3.0 passes as 3, while 3.5 is refused. The range must be
    // tested before the cast, because converting a double that does not fit is undefined. A double
    // holds both int32_t limits exactly.
    if (!d || !std::isfinite(*d) || std::floor(*d) != *d) return std::nullopt;
    if (*d < std::numeric_limits<int32_t>::min() || *d > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*d);
}

// The record described by the JSON that `show` prints, or a message saying what is wrong with it.
// "balance" may be left out; when given it must match coins / random, so an edit of the balance
// alone is refused instead of silently dropped.
Result<SaveLoad::GameData> FromJson(std::string_view text) {
    using R = Result<SaveLoad::GameData>;
    std::string why;
    auto parsed = json::Parse(text);
    if (!parsed) return R::Fail(parsed.error);  // it says "bad JSON" itself
    const json::Object* obj = parsed.value->object();
    if (!obj) return R::Fail("expected a JSON object");
    for (const auto& [key, value] : *obj) {
        if (key != "coins" && key != "random" && key != "balance" && key != "enemy" && key != "capacity")
            return R::Fail("unknown field " + QuotedInput(key));
    }
    auto field = [&](const char* name) -> const json::Value* {
        auto it = obj->find(name);
        return it == obj->end() ? nullptr : &it->second;
    };
    auto whole = [&](const char* name, std::optional<int32_t>& to) {
        const json::Value* v = field(name);
        if (!v) return true;
        to = WholeNumber(*v);
        if (!to) why = std::string(name) + " must be a whole number that fits 32 bits";
        return to.has_value();
    };

    SaveLoad::GameData r;
    std::optional<int32_t> coins, random, balance, capacity;
    if (!whole("coins", coins) || !whole("random", random) || !whole("balance", balance) ||
        !whole("capacity", capacity))
        return R::Fail(why);
    if (!random) return R::Fail("random is missing");
    if (*random < 1 || *random > 99)
        return R::Fail("random must be from 1 to 99, not " + std::to_string(*random));
    // Any coins the game reads are taken: it never writes some (below 0, not a multiple of random),
    // yet it plays a record that holds them, and decode prints them.
    if (!coins) return R::Fail("coins is missing");
    if (balance && *balance != *coins / *random)
        return R::Fail("balance " + std::to_string(*balance) + " does not match coins / random = " +
                       std::to_string(*coins / *random) + "; change coins (balance times random) instead");
    r.coins = *coins;
    r.random = *random;

    const json::Value* enemy = field("enemy");
    const json::Array* ids = enemy ? enemy->array() : nullptr;
    if (!ids) return R::Fail(enemy ? "enemy must be an array of monster ids" : "enemy is missing");
    std::set<std::string_view> seen;
    for (size_t i = 0; i < ids->size(); ++i) {
        const std::string* id = (*ids)[i].string();
        if (!id || id->empty()) return R::Fail("enemy[" + std::to_string(i) + "] must be a non-empty text");
        if (!ValidUtf8(*id)) return R::Fail("enemy[" + std::to_string(i) + "] is not valid UTF-8");
        if (!seen.insert(*id).second) return R::Fail("enemy holds " + QuotedInput(*id) + " twice");
        r.enemy.push_back(*id);
    }
    const auto count = static_cast<int32_t>(r.enemy.size());
    if (capacity && (*capacity < count || *capacity > std::max(kMaxCapacity, count)))
        return R::Fail("capacity must be from " + std::to_string(count) + " (the number of ids) to " +
                       std::to_string(std::max(kMaxCapacity, count)) + ", not " + std::to_string(*capacity));
    r.capacity = capacity ? *capacity : codec::GrownListCapacity(count);
    return R::Ok(std::move(r));
}

// Prints the record held in a "data" text, or says why it is none. One the game would call damaged
// is still printed, for whoever looks into it, with a warning and exit 1; so is one that `encode`
// would not give back unchanged, so that decode, edit, encode never breaks without a word.
int PrintData(std::string_view command, std::string_view text, std::ostream& out, std::ostream& err) {
    auto record = SaveLoad::Decode(text);
    if (!record) {
        err << "dreadlanes: save " << command << ": the text is not a saved record: " << record.error << "\n";
        return 1;
    }
    const Status sound = SaveLoad::Check(*record.value);
    const std::string json = ToJson(*record.value, sound.ok());
    out << json << "\n";
    if (!sound) {
        err << "dreadlanes: save " << command
            << ": warning: the game treats this record as damaged: " << sound.error << "\n";
        return 1;
    }
    auto back = FromJson(json);
    if (back && *back.value == *record.value) return 0;
    err << "dreadlanes: save " << command << ": warning: save encode would not take this record back: "
        << (back ? std::string("it would write a different record") : back.error) << "\n";
    return 1;
}

}  // namespace

int RunSaveTool(const std::string& command, IPreferences& prefs, std::istream& in, std::ostream& out,
                std::ostream& err) {
    if (command == "show") {
        std::string text = prefs.GetString(keys::kData);
        if (prefs.HasKey(keys::kDataDamaged))
            err << "dreadlanes: note: a record the game could not read was kept under \""
                << keys::kDataDamaged << "\": " << json::Quote(prefs.GetString(keys::kDataDamaged)) << "\n";
        if (prefs.HasKey(keys::kDataOwedDamaged))
            err << "dreadlanes: note: a pack card owed that the game could not read was kept under \""
                << keys::kDataOwedDamaged << "\": " << json::Quote(prefs.GetString(keys::kDataOwedDamaged))
                << "\n";
        if (text.empty()) {
            err << "dreadlanes: save show: no saved record under \"data\"\n";
            return 1;
        }
        return PrintData(command, text, out, err);
    }
    if (command == "decode") {
        std::string text = ReadAll(in);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (text.empty()) {
            err << "dreadlanes: save decode: expected a \"data\" text on standard input\n";
            return 1;
        }
        return PrintData(command, text, out, err);
    }
    if (command == "encode") {
        const std::string input = ReadAll(in);
        if (!ValidUtf8(input)) {
            err << "dreadlanes: save encode: the input is not valid UTF-8\n";
            return 1;
        }
        auto record = FromJson(input);
        if (!record) {
            err << "dreadlanes: save encode: " << record.error << "\n";
            return 1;
        }
        // Only what the game reads back: a text it would call damaged helps no one.
        const std::string text = codec::Base64Encode(codec::WriteSaveRecord(*record.value));
        if (auto back = SaveLoad::Read(text); !back) {
            err << "dreadlanes: save encode: the game would not read this record: " << back.error << "\n";
            return 1;
        }
        out << text << "\n";
        return 0;
    }
    err << "dreadlanes: save: unknown command " << QuotedInput(command)
        << " (expected show, decode, encode or recover)\n";
    return 2;
}

namespace {

int Recover(const std::string& dir, std::ostream& out, std::ostream& err) {
    auto recovered = SqliteRecovery::Run(dir);
    if (!recovered) {
        err << "dreadlanes: save recover: " << recovered.error << "\n";
        return 1;
    }
    const SqliteRecovery::Report& report = *recovered.value;
    if (report.sound) {
        out << "the preferences in '" << dir << "' are sound; nothing to recover\n";
        return 0;
    }
    out << "recovered ";
    if (report.fromInterrupted > 0)
        out << report.fromInterrupted << " preferences from the fresh database of a recover cut short, "
            << report.fromDamaged << " from the damaged database";
    else
        out << report.fromDamaged << " preferences from the damaged database";
    if (report.fromHeaderMended + report.fromPages > 0) {
        out << " (" << report.fromDamaged - report.fromHeaderMended - report.fromPages << " read as it was, "
            << report.fromHeaderMended << " with its header's signature put back, " << report.fromPages
            << " read off its pages one by one)";
    }
    if (report.fromBackup > 0) out << " and " << report.fromBackup << " from the last good copy";
    out << " into a fresh one\n";
    if (!report.keptAs.empty()) out << "the damaged database was kept as '" << report.keptAs << "'\n";
    out << report.backupState << "\n";
    return 0;
}

}  // namespace

int RunSaveCommand(const std::string& command, const std::string& dataDir, std::istream& in,
                   std::ostream& out, std::ostream& err) {
    // Work on text needs no database, so none is opened.
    if (command == "decode" || command == "encode") {
        MemoryPreferences none;
        return RunSaveTool(command, none, in, out, err);
    }
    if (command == "recover") return Recover(dataDir, out, err);
    if (command != "show") {
        MemoryPreferences none;
        return RunSaveTool(command, none, in, out, err);
    }
    SqlitePreferences::Refusal refusal;
    SqlitePreferences::OpenOptions look;
    look.readOnly = true;
    auto prefs = SqlitePreferences::Open(dataDir, look, &refusal);
    if (!prefs) {
        err << "dreadlanes: save show: " << prefs.error << "\n";
        return refusal == SqlitePreferences::Refusal::Folder ? 2 : 1;
    }
    return RunSaveTool(command, **prefs.value, in, out, err);
}

}  // namespace dl
