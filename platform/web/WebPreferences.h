#pragma once
// Preferences kept in the browser's database (IndexedDB), one record under one name, read by the
// page before the game starts (shell/page.js). Reads and writes stay in memory; Save() hands the
// whole record to one transaction, which the browser writes after, so a closed tab keeps the last
// Save or one before, never half of one. The desktop's rules for a damaged store hold: a record that
// fails its check is left exactly as it is and the game does not start over it, and so is a missing
// record while the last good copy holds preferences. A write the browser refuses (storage full,
// storage off) is told when the browser says so, as the desktop's storage thread tells it; the next
// Save writes everything again.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Preferences.h"
#include "engine/Result.h"

namespace dl::web {

// The record's stored form, apart from the browser so it can be checked anywhere.
std::string EncodeRecord(IPreferences& prefs);
// False (and `into` unchanged past what it read) for a record that fails its check.
bool DecodeRecord(std::string_view text, IPreferences& into);

class WebPreferences : public MemoryPreferences {
public:
    static constexpr const char* kName = "dreadlanes.prefs";
    // The last good record, copied after a successful save at most once per kBackupEvery.
    static constexpr const char* kBackupName = "dreadlanes.prefs.backup";
    static constexpr std::chrono::seconds kBackupEvery{60};

    // Fails with "cannot use saved preferences: <reason>" for a record it must leave alone.
    static Result<std::unique_ptr<WebPreferences>> Open();

    // Why the last save failed; empty once one succeeds.
    const std::string& lastError() const { return lastError_; }
    // Told each failed save with its reason ("cannot save preferences to the browser's storage:
    // <cause>"), and the first good one after failures, as the desktop's store tells them.
    void SetErrorHandler(std::function<void(std::string_view)> handler) { onError_ = std::move(handler); }
    void SetRecoveryHandler(std::function<void()> handler) { onRecovery_ = std::move(handler); }

    ~WebPreferences() override;
    // The page's word on the last write handed over (with the copy or not).
    void Written(bool ok, bool withBackup);
    // The one the page's word goes to.
    static WebPreferences* opened;

private:
    WebPreferences() = default;
    bool WriteThrough() override;
    void Failed(std::string why);

    std::string lastError_;
    std::function<void(std::string_view)> onError_;
    std::function<void()> onRecovery_;
    double lastBackup_ = -1e9;
};

}  // namespace dl::web
