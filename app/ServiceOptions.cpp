/*
 * Converts the words for ad and store settings into values, and applies them to a Game. An unknown
 * word gives nullopt, which ParseOptions and the script parser turn into their own messages. Both
 * Apply functions fetch the current settings, change fields in that copy and hand it back through
 * Configure.
 */
#include "app/ServiceOptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Script.h"

namespace dl {

// These lists serve the error messages and are not used for matching, so they must be kept in step
// with the functions below.
const char* const kAdModeNames = "on never fail-show off";
const char* const kInitFailureNames = "PurchasingUnavailable NoProductsAvailable AppNotKnown";
const char* const kPurchaseFailureNames =
    "PurchasingUnavailable ExistingPurchasePending ProductUnavailable SignatureInvalid UserCancelled "
    "PaymentDeclined DuplicateTransaction Unknown";

std::optional<AdNetworkMode> AdModeFromName(std::string_view name) {
    if (name == "on") return AdNetworkMode::Normal;
    if (name == "never") return AdNetworkMode::NeverLoads;
    if (name == "fail-show") return AdNetworkMode::FailsToShow;
    if (name == "off") return AdNetworkMode::Off;
    return std::nullopt;
}

std::optional<InitializationFailureReason> InitFailureFromName(std::string_view name) {
    // The accepted spelling is whatever ToString gives, case included. A new reason has to be
    // added to this list before it can be named.
    for (auto r :
         {InitializationFailureReason::PurchasingUnavailable,
          InitializationFailureReason::NoProductsAvailable, InitializationFailureReason::AppNotKnown})
        if (name == ToString(r)) return r;
    return std::nullopt;
}

std::optional<PurchaseFailureReason> PurchaseFailureFromName(std::string_view name) {
    using R = PurchaseFailureReason;
    for (auto r :
         {R::PurchasingUnavailable, R::ExistingPurchasePending, R::ProductUnavailable, R::SignatureInvalid,
          R::UserCancelled, R::PaymentDeclined, R::DuplicateTransaction, R::Unknown})
        if (name == ToString(r)) return r;
    return std::nullopt;
}

std::optional<double> AdDelayFromText(std::string_view text) {
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // NaN would slip past both range comparisons, so the test for a finite number is needed. "0.5"
    // and "3600" pass; "2s" does not.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v) || v < 0 ||
        v > 3600)
        return std::nullopt;
    return v;
}

void ApplyServiceOptions(Game& game, const Options& opt) {
    AdNetworkSettings ads = game.ads().settings();
    if (opt.adMode) ads.mode = *opt.adMode;
    if (opt.adDelay) ads.loadDelay = *opt.adDelay;
    game.ads().Configure(ads);

    StoreSettings store = game.store().settings();
    if (opt.storeInitFailure) store.initFailure = opt.storeInitFailure;
    if (opt.storePurchaseFailure) store.purchaseFailure = opt.storePurchaseFailure;
    // Set without a condition, as storeHold is a plain bool: leaving the option out turns holding
    // off.
    store.holdPaid = opt.storeHold;
    game.store().Configure(store);
}

void ApplyServiceCommand(Game& game, const ScriptCommand& c) {
    if (c.kind == ScriptCommand::Kind::Ads) {
        AdNetworkSettings ads = game.ads().settings();
        // Both conversions are dereferenced untested, so the command must have passed ParseLine.
        if (c.setting == "delay")
            ads.loadDelay = *AdDelayFromText(c.value);
        else
            ads.mode = *AdModeFromName(c.setting);
        game.ads().Configure(ads);
        return;
    }
    // Whatever is not Ads is treated as Store, so callers must pass no other kind.
    StoreSettings store = game.store().settings();
    // Store commands add up: hold followed by init-fail keeps both in force until ok clears them.
    if (c.setting == "ok") {
        store.initFailure.reset();
        store.purchaseFailure.reset();
        store.holdPaid = false;
    } else if (c.setting == "hold") {
        store.holdPaid = true;
    } else if (c.setting == "init-fail") {
        store.initFailure = InitFailureFromName(c.value);
    } else if (c.setting == "purchase-fail") {
        store.purchaseFailure = PurchaseFailureFromName(c.value);
    }
    game.store().Configure(store);
}

}  // namespace dl
