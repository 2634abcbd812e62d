#pragma once
// The built-in store's record of paid purchases that the game has not yet taken, kept in keys of
// its own among the preferences ("store.pending.N" holds the product id of transaction N,
// "store.next" the next N), so a purchase paid just before the game dies is still owed at the
// next start. An entry is added and written through before the game hears of the purchase, and
// goes only once the game has taken it.
#include <string>
#include <utility>
#include <vector>

#include "engine/Preferences.h"

namespace dl {

class StoreLedger {
public:
    explicit StoreLedger(IPreferences& prefs) : prefs_(prefs) {}

    // Records a paid purchase and writes it through; the transaction's number.
    int Add(const std::string& productId);
    // Owed purchases, oldest first: transaction number and product id.
    std::vector<std::pair<int, std::string>> Pending();
    bool Has(int n);
    // Takes the entry off in memory only: whatever the game writes next carries the removal with it,
    // so the grant and the end of the debt reach storage in one write. Restore puts it back.
    void Stage(int n);
    void Restore(int n, const std::string& productId);
    // Writes everything through; false when storage did not take it (it stays pending there).
    bool Commit();

    static std::string Key(int n);

private:
    IPreferences& prefs_;
};

}  // namespace dl
