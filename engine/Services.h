#pragma once
// The platform services the game talks to. The world holds whichever implementations the
// application wired in; a missing one is null.
namespace dl {

class IAdService;
class IExtensionProvider;
class IPurchaseService;
class IReviewService;
class IMainThreadDispatcher;
class IStoreController;

// What the purchase service hands over once it has answered an initialisation. It lasts as long
// as the service, not as the listener that asked: a later scene's store buys through it.
struct StoreConnection {
    IStoreController* controller = nullptr;
    IExtensionProvider* extensions = nullptr;
};

struct Services {
    IAdService* ads = nullptr;
    IPurchaseService* purchases = nullptr;
    StoreConnection store;  // empty until `purchases` has answered
    IReviewService* review = nullptr;
    IMainThreadDispatcher* dispatcher = nullptr;
};

}  // namespace dl
