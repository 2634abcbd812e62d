#pragma once
// The coin store: three consumable bundles bought through the platform's purchase service and
// credited to the saved record as soon as the service reports them paid, or left owed while the
// balance has no room for them. The connection the service hands over is the world's
// (Services::store), so a copy in a later scene buys through the one the first copy was given.
#include <string>

#include "engine/Component.h"
#include "engine/PurchaseService.h"
#include "engine/Services.h"

namespace dl {

class MarketIAP : public Component, public IStoreListener {
public:
    static const std::string c50;
    static const std::string c150;
    static const std::string c500;

    void Start() override;
    void OnDestroy() override;

    void Buy50();
    void Buy150();
    void Buy500();

    void InitializePurchasing();
    bool IsInitialized() const;
    void BuyProductID(const std::string& productId);

    void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

    // Coins of the bundles this copy was handed but the balance could not hold: they stay owed,
    // and the store offers them again in the next scene or at the next start.
    int owedCoins() const { return owedCoins_; }

private:
    int owedCoins_ = 0;

    StoreConnection& connection();
    const StoreConnection& connection() const;
};

}  // namespace dl
