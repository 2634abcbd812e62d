#pragma once
// The coin store: three consumable bundles bought through the platform's purchase service and
// credited to the saved record as soon as the service reports them paid. Its connection to the
// service is class-wide, shared by every copy in any scene.
#include <string>

#include "engine/Component.h"
#include "engine/PurchaseService.h"

namespace dl {

class MarketIAP : public Component, public IStoreListener {
public:
    static IStoreController* m_StoreController;
    static IExtensionProvider* m_StoreExtensionProvider;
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

    // The connection goes with the service it points at; whoever owns the service calls this
    // when it goes away.
    static void Forget();
};

}  // namespace dl
