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

#include "app/Json.h"
#include "codec/Base64.h"
#include "codec/NrbfReader.h"
#include "codec/NrbfWriter.h"
#include "engine/Preferences.h"
#include "meta/SaveLoad.h"

namespace dl {

namespace {

// Far more monsters than the game has; keeps a typo from writing millions of empty slots.
constexpr int32_t kMaxCapacity = 1 << 16;

std::string ToJson(const SaveLoad::GameData& r) {
    std::string out = "{\"coins\":" + std::to_string(r.coins) + ",\"random\":" + std::to_string(r.random) +
                      ",\"balance\":" + std::to_string(r.Balance()) + ",\"enemy\":[";
    for (size_t i = 0; i < r.enemy.size(); ++i) {
        if (i) out += ',';
        out += json::Quote(r.enemy[i]);
    }
    return out + "],\"capacity\":" + std::to_string(r.capacity) + "}";
}

// Prints the record held in a "data" text, or says why there is none.
int PrintData(std::string_view command, std::string_view text, std::ostream& out, std::ostream& err) {
    auto bytes = codec::Base64Decode(text);
    if (!bytes) {
        err << "dreadlanes: save " << command << ": the text is not a saved record: " << bytes.error << "\n";
        return 1;
    }
    auto record = codec::ReadSaveRecord(*bytes.value);
    if (!record) {
        err << "dreadlanes: save " << command << ": the text is not a saved record: " << record.error << "\n";
        return 1;
    }
    out << ToJson(*record.value) << "\n";
    return 0;
}

std::string ReadAll(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<int32_t> WholeNumber(const json::Value& v) {
    const double* d = v.number();
    if (!d || !std::isfinite(*d) || std::floor(*d) != *d) return std::nullopt;
    if (*d < std::numeric_limits<int32_t>::min() || *d > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*d);
}

// The record described by the JSON that `show` prints, or a message saying what is wrong with it.
// "balance" may be left out; when given it must match coins / random, so an edit of the balance
// alone is refused instead of silently dropped.
std::optional<SaveLoad::GameData> FromJson(std::string_view text, std::string& why) {
    auto parsed = json::Parse(text, &why);
    if (!parsed) {
        why = "bad JSON: " + why;
        return std::nullopt;
    }
    const json::Object* obj = parsed->object();
    if (!obj) {
        why = "expected a JSON object";
        return std::nullopt;
    }
    for (const auto& [key, value] : *obj) {
        if (key != "coins" && key != "random" && key != "balance" && key != "enemy" && key != "capacity") {
            why = "unknown field " + json::Quote(key);
            return std::nullopt;
        }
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
        return std::nullopt;
    if (!random) {
        why = "random is missing";
        return std::nullopt;
    }
    if (*random < 1 || *random > 99) {
        why = "random must be from 1 to 99, not " + std::to_string(*random);
        return std::nullopt;
    }
    if (!coins) {
        why = "coins is missing";
        return std::nullopt;
    }
    if (*coins < 0 || *coins % *random != 0) {
        why = "coins must be the balance times random, a non-negative multiple of " +
              std::to_string(*random) + ", not " + std::to_string(*coins);
        return std::nullopt;
    }
    if (balance && *balance != *coins / *random) {
        why = "balance " + std::to_string(*balance) +
              " does not match coins / random = " + std::to_string(*coins / *random) +
              "; change coins (balance times random) instead";
        return std::nullopt;
    }
    r.coins = *coins;
    r.random = *random;

    const json::Value* enemy = field("enemy");
    const json::Array* ids = enemy ? enemy->array() : nullptr;
    if (!ids) {
        why = enemy ? "enemy must be an array of monster ids" : "enemy is missing";
        return std::nullopt;
    }
    std::set<std::string_view> seen;
    for (size_t i = 0; i < ids->size(); ++i) {
        const std::string* id = (*ids)[i].string();
        if (!id || id->empty()) {
            why = "enemy[" + std::to_string(i) + "] must be a non-empty text";
            return std::nullopt;
        }
        if (!seen.insert(*id).second) {
            why = "enemy holds " + json::Quote(*id) + " twice";
            return std::nullopt;
        }
        r.enemy.push_back(*id);
    }
    const auto count = static_cast<int32_t>(r.enemy.size());
    if (capacity && (*capacity < count || *capacity > std::max(kMaxCapacity, count))) {
        why = "capacity must be from " + std::to_string(count) + " (the number of ids) to " +
              std::to_string(std::max(kMaxCapacity, count)) + ", not " + std::to_string(*capacity);
        return std::nullopt;
    }
    r.capacity = capacity ? *capacity : codec::GrownListCapacity(count);
    return r;
}

}  // namespace

int RunSaveTool(const std::string& command, IPreferences& prefs, std::istream& in, std::ostream& out,
                std::ostream& err) {
    if (command == "show") {
        std::string text = prefs.GetString("data");
        if (prefs.HasKey(SaveLoad::kDamagedKey))
            err << "dreadlanes: note: an unreadable record was kept under \"" << SaveLoad::kDamagedKey
                << "\"\n";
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
        std::string why;
        auto record = FromJson(ReadAll(in), why);
        if (!record) {
            err << "dreadlanes: save encode: " << why << "\n";
            return 1;
        }
        out << codec::Base64Encode(codec::WriteSaveRecord(*record)) << "\n";
        return 0;
    }
    err << "dreadlanes: save: unknown command '" << command << "' (expected show, decode or encode)\n";
    return 2;
}

}  // namespace dl
