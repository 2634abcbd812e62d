#include "platform/local/StoreLedger.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace dl {

namespace {
constexpr const char* kPrefix = "store.pending.";
constexpr const char* kNext = "store.next";
}  // namespace

std::string StoreLedger::Key(int n) {
    return kPrefix + std::to_string(n);
}

int StoreLedger::Add(const std::string& productId) {
    int n = std::max(prefs_.GetInt(kNext), 1);
    // A hand-edited counter may point at an entry still owed: never write over one.
    while (prefs_.HasKey(Key(n)) && n < std::numeric_limits<int>::max()) ++n;
    prefs_.SetString(Key(n), productId);
    prefs_.SetInt(kNext, n < std::numeric_limits<int>::max() ? n + 1 : n);
    static_cast<void>(Commit());  // a failed write stays pending in the store for its next write
    return n;
}

std::vector<std::pair<int, std::string>> StoreLedger::Pending() {
    std::vector<std::pair<int, std::string>> out;
    const std::string prefix = kPrefix;
    for (const auto& [key, entry] : prefs_.All()) {
        if (key.compare(0, prefix.size(), prefix) != 0 || entry.isInt || entry.s.empty()) continue;
        int n = 0;
        const char* first = key.data() + prefix.size();
        const char* last = key.data() + key.size();
        auto [p, ec] = std::from_chars(first, last, n);
        if (ec != std::errc() || p != last || n <= 0) continue;
        out.emplace_back(n, entry.s);
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool StoreLedger::Has(int n) {
    return prefs_.HasKey(Key(n));
}

void StoreLedger::Stage(int n) {
    prefs_.DeleteKey(Key(n));
}

void StoreLedger::Restore(int n, const std::string& productId) {
    prefs_.SetString(Key(n), productId);
}

bool StoreLedger::Commit() {
    // On disk before the game hears of it: a purchase the player paid for must survive a kill.
    return prefs_.Save() && prefs_.Flush();
}

}  // namespace dl
