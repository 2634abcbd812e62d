#pragma once
// The platform services the game talks to. The world holds whichever implementations the
// application wired in; a missing one is null.
namespace dl {

class IAdService;
class IPurchaseService;
class IReviewService;
class IMainThreadDispatcher;

struct Services {
    IAdService* ads = nullptr;
    IPurchaseService* purchases = nullptr;
    IReviewService* review = nullptr;
    IMainThreadDispatcher* dispatcher = nullptr;
};

}  // namespace dl
