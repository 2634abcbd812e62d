#pragma once
// The built-in store: three consumable coin bundles in its own listing, a purchase sheet the game
// draws over itself, and answers on the main thread a few frames later, as a real store gives
// them. No money changes hands. A paid purchase is owed until the game has taken it: the ledger
// keeps it across a crash and the store delivers it again at the next initialisation.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/PurchaseService.h"
#include "platform/local/StoreLedger.h"

namespace dl {

class MainThreadDispatcher;

struct StoreSettings {
    int answerFrames = 3;  // from a request to its answer
    std::optional<InitializationFailureReason> initFailure;
    // A confirmed purchase fails with this instead of being paid.
    std::optional<PurchaseFailureReason> purchaseFailure;
    // Paid purchases are recorded but not handed to the game in this run, as when the game dies
    // before it hears of them.
    bool holdPaid = false;
};

class LocalStore : public IPurchaseService,
                   public IStoreController,
                   public IExtensionProvider,
                   public IPurchaseSheet {
public:
    // Hooks itself into the dispatcher's per-frame call.
    LocalStore(MainThreadDispatcher& dispatcher, IPreferences& prefs);

    void Initialize(IStoreListener* listener, const ConfigurationBuilder& config) override;
    void Listen(IStoreListener* listener) override;
    const Product* WithID(const std::string& id) const override;
    void InitiatePurchase(const Product& p) override;
    const Product* offered() const override { return offered_; }
    void Confirm() override;
    void Cancel() override;

    void Configure(const StoreSettings& s) { settings_ = s; }
    const StoreSettings& settings() const { return settings_; }
    // Main thread, once a frame.
    void Tick();

    bool initialised() const { return initialised_; }
    std::vector<std::pair<int, std::string>> Pending() { return ledger_.Pending(); }

    struct Listing {
        const char* id;
        const char* storeSpecificId;
        const char* title;
        const char* price;
    };
    static const std::vector<Listing>& Catalogue();

private:
    enum class Kind { Initialised, InitFailed, Failed, Deliver, DeliverOwed };
    struct Answer {
        int framesLeft;
        Kind kind;
        const Product* product = nullptr;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        int transaction = 0;
    };

    void Schedule(Answer a);
    void Fire(const Answer& a);
    void DeliverOwed();
    void Deliver(int transaction);
    const Product& ProductFor(const std::string& id);

    IPreferences& prefs_;
    StoreLedger ledger_;
    StoreSettings settings_;
    IStoreListener* listener_ = nullptr;
    bool initialising_ = false, initialised_ = false;
    std::optional<InitializationFailureReason> initAnswer_;
    std::vector<std::unique_ptr<Product>> products_;
    const Product* offered_ = nullptr;
    std::vector<Answer> answers_, due_;
};

}  // namespace dl
