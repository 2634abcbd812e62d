#include "engine/Preferences.h"

namespace dl {

int MemoryPreferences::GetInt(const std::string& key, int fallback) {
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& fallback) {
    auto it = strings_.find(key);
    return it == strings_.end() ? fallback : it->second;
}

std::map<std::string, IPreferences::Entry> MemoryPreferences::All() {
    std::map<std::string, Entry> all;
    for (const auto& [k, v] : ints_) all[k] = Entry{true, v, {}};
    for (const auto& [k, v] : strings_) all[k] = Entry{false, 0, v};
    return all;
}

}  // namespace dl
