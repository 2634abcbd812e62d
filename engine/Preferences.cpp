/*
 * Keeps integers and texts in two maps, each with a stock of detached nodes beside it. A write to
 * a new key takes a node from the stock while it lasts, and a deletion hands one back. Setting a
 * key in one map erases it from the other, so a key holds one type at a time.
 */
#include "engine/Preferences.h"

#include <utility>

namespace dl {

namespace {

// Enough for the keys a run can write for the first time, each up to this long without allocating.
constexpr size_t kSpareNodes = 4;
constexpr size_t kSpareKeyLength = 32;

template <class Map>
void MakeSpares(std::vector<typename Map::node_type>& spares) {
    // Erase tests against this capacity, so the stock never has to reallocate.
    spares.reserve(kSpareNodes);
    Map scratch;
    for (size_t i = 0; i < kSpareNodes; ++i) {
        // Nodes come only out of a map, so a throwaway entry goes in and is pulled out again.
        auto node = scratch.extract(scratch.try_emplace(std::string(i + 1, ' ')).first);
        node.key().reserve(kSpareKeyLength);
        spares.push_back(std::move(node));
    }
}

template <class Map, class Value>
void Write(Map& map, std::vector<typename Map::node_type>& spares, const std::string& key,
           const Value& value) {
    if (auto it = map.find(key); it != map.end()) {
        it->second = value;
    } else if (!spares.empty()) {
        auto node = std::move(spares.back());
        spares.pop_back();
        // The key can change only while the node is outside a map; up to 32 characters fit the
        // reserved buffer.
        node.key() = key;
        node.mapped() = value;
        map.insert(std::move(node));
    } else {
        map.emplace(key, value);
    }
}

template <class Map>
void Erase(Map& map, std::vector<typename Map::node_type>& spares, const std::string& key) {
    auto node = map.extract(key);
    // A missing key gives an empty node, which must stay out of the stock; with the stock full,
    // the node is freed here.
    if (node && spares.size() < spares.capacity()) spares.push_back(std::move(node));
}

}  // namespace

MemoryPreferences::MemoryPreferences() {
    MakeSpares<Ints>(spareInts_);
    MakeSpares<Strings>(spareStrings_);
}

int MemoryPreferences::GetInt(const std::string& key, int fallback) {
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

void MemoryPreferences::SetInt(const std::string& key, int value) {
    Write(ints_, spareInts_, key, value);
    Erase(strings_, spareStrings_, key);
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& fallback) {
    auto it = strings_.find(key);
    return it == strings_.end() ? fallback : it->second;
}

void MemoryPreferences::SetString(const std::string& key, const std::string& value) {
    Write(strings_, spareStrings_, key, value);
    Erase(ints_, spareInts_, key);
}

void MemoryPreferences::DeleteKey(const std::string& key) {
    Erase(ints_, spareInts_, key);
    Erase(strings_, spareStrings_, key);
}

std::map<std::string, IPreferences::Entry> MemoryPreferences::All() {
    std::map<std::string, Entry> all;
    for (const auto& [k, v] : ints_) all[k] = Entry{true, v, {}};
    for (const auto& [k, v] : strings_) all[k] = Entry{false, 0, v};
    return all;
}

}  // namespace dl
