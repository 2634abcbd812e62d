#pragma once
// In-app purchases of consumable products. Notifications arrive on the main thread.
#include <string>
#include <vector>

namespace dl {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
const char* ToString(InitializationFailureReason r);

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
const char* ToString(PurchaseFailureReason r);

enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

// The store's listing of a product: what the player reads on the purchase sheet.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPriceString;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
};

struct PurchaseEventArgs {
    const Product* purchasedProduct = nullptr;
};

// The store's configuration: the standard purchasing module and the products it sells.
struct ConfigurationBuilder {
    std::vector<ProductDefinition> products;
    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        products.push_back({id, id, type});
        return *this;
    }
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    // Null when the store has no product with the id.
    virtual const Product* WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const Product& p) = 0;
};

class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    virtual void Initialize(IStoreListener* listener, const ConfigurationBuilder& config) = 0;
    // Points the notifications at another listener, or at none: a paid purchase then waits in the
    // store until a listener takes it.
    virtual void Listen(IStoreListener* listener) = 0;
};

// A store that asks the player on a sheet of its own: the game draws it and passes the answer on.
class IPurchaseSheet {
public:
    virtual ~IPurchaseSheet() = default;
    // Null while no purchase waits for the player.
    virtual const Product* offered() const = 0;
    virtual void Confirm() = 0;
    virtual void Cancel() = 0;
};

}  // namespace dl
