#include "services/MarketIAP.h"

#include <cstdint>

#include "engine/World.h"
#include "meta/SaveLoad.h"

namespace dl {

const std::string MarketIAP::c50 = "50c";
const std::string MarketIAP::c150 = "150c";
const std::string MarketIAP::c500 = "500c";

StoreConnection& MarketIAP::connection() {
    return world().services().store;
}
const StoreConnection& MarketIAP::connection() const {
    return world().services().store;
}

void MarketIAP::Start() {
    if (!connection().controller) {
        InitializePurchasing();
    } else if (IPurchaseService* service = world().services().purchases) {
        // The connection outlives the copy that made it: this copy now takes its answers.
        service->Listen(this);
    }
}

void MarketIAP::OnDestroy() {
    // A purchase answered after this copy is gone waits in the store for the next listener.
    if (IPurchaseService* service = world().services().purchases) service->Listen(nullptr);
}

void MarketIAP::Buy50() {
    BuyProductID(c50);
}
void MarketIAP::Buy150() {
    BuyProductID(c150);
}
void MarketIAP::Buy500() {
    BuyProductID(c500);
}

void MarketIAP::InitializePurchasing() {
    if (IsInitialized()) return;
    IPurchaseService* service = world().services().purchases;
    if (!service) return;  // a platform without a store: nothing to sell
    ConfigurationBuilder builder;
    builder.AddProduct(c50, ProductType::Consumable);
    builder.AddProduct(c150, ProductType::Consumable);
    builder.AddProduct(c500, ProductType::Consumable);
    // The answer comes through OnInitialized or OnInitializeFailed; until the former arrives,
    // BuyProductID only logs and returns.
    service->Initialize(this, builder);
}

bool MarketIAP::IsInitialized() const {
    return connection().controller != nullptr && connection().extensions != nullptr;
}

void MarketIAP::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        world().log().Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    IStoreController& controller = *connection().controller;
    const Product* product = controller.WithID(productId);
    if (!product || !product->availableToPurchase) {
        world().log().Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    world().log().Info("Purchasing product asychronously: '" + product->definition.id + "'");
    controller.InitiatePurchase(*product);
}

void MarketIAP::OnInitialized(IStoreController* controller, IExtensionProvider* extensions) {
    world().log().Info("OnInitialized: PASS");
    connection() = {controller, extensions};
}

void MarketIAP::OnInitializeFailed(InitializationFailureReason reason) {
    world().log().Info(std::string("OnInitializeFailed InitializationFailureReason:") + ToString(reason));
}

PurchaseProcessingResult MarketIAP::ProcessPurchase(const PurchaseEventArgs& args) {
    const std::string& id = args.purchasedProduct ? args.purchasedProduct->definition.id : std::string();
    int amount = 0;
    if (id == c50)
        amount = 50;
    else if (id == c150)
        amount = 150;
    else if (id == c500)
        amount = 500;
    if (amount != 0) {
        SaveLoad& store = *SaveLoad::Instance;
        // Paid for but past the record's range: it stays owed. Nothing is saved, since the store
        // may have its entry off in memory already and a save would write the debt away.
        if (!store.AddCoins(static_cast<int64_t>(store.gamedata->random) * amount)) {
            owedCoins_ += amount;
            world().log().Info("ProcessPurchase: '" + id + "' kept owed: the balance cannot hold " +
                               std::to_string(amount) + " more coins");
            return PurchaseProcessingResult::Pending;
        }
        store.Save();
    }
    // An id the game does not sell is acknowledged too: no later start could grant it.
    return PurchaseProcessingResult::Complete;
}

void MarketIAP::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    world().log().Info("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
                       "', PurchaseFailureReason: " + ToString(reason));
}

}  // namespace dl
