/*
 * Requests are turned into answers with a frame countdown, and Tick, hooked into the dispatcher,
 * counts them down and fires those that are due at the listener. A purchase passes from
 * InitiatePurchase to the sheet, then by Confirm into the ledger, and from there to the game
 * through Deliver. The ledger, not the queued answer, decides whether a purchase is still owed, so
 * a delivery that finds its entry gone does nothing. Initialize must have been answered with
 * success before products can be looked up or bought.
 */
#include "platform/local/LocalStore.h"

#include "platform/local/MainThreadDispatcher.h"

namespace dl {

const std::vector<LocalStore::Listing>& LocalStore::Catalogue() {
    static const std::vector<Listing> listing = {
        {"50c", "coins_50", "A pouch of 50 coins", "0.99"},
        {"150c", "coins_150", "A bag of 150 coins", "1.99"},
        {"500c", "coins_500", "A chest of 500 coins", "4.99"},
    };
    return listing;
}

LocalStore::LocalStore(MainThreadDispatcher& dispatcher, IPreferences& prefs)
    : prefs_(prefs), ledger_(prefs) {
    answers_.reserve(8);
    due_.reserve(8);
    dispatcher.AddFrameHook([this] { Tick(); });
}

const Product& LocalStore::ProductFor(const std::string& id) {
    for (const auto& p : products_)
        if (p->definition.id == id) return *p;
    // An owed purchase of something the listing no longer has: the game still hears of it.
    auto p = std::make_unique<Product>();
    p->definition = {id, id, ProductType::Consumable};
    // Products are held by pointer, so their addresses survive the vector's growth; the sheet and
    // queued answers keep raw pointers to them.
    products_.push_back(std::move(p));
    return *products_.back();
}

void LocalStore::Initialize(IStoreListener* listener, const ConfigurationBuilder& config) {
    listener_ = listener;
    // A repeated call only replaces the listener and its configuration is ignored. After a failed
    // initialisation both flags are false, so a new attempt goes through.
    if (initialised_ || initialising_) return;
    initialising_ = true;
    bool anyListed = false;
    for (const ProductDefinition& d : config.products) {
        auto p = std::make_unique<Product>();
        p->definition = d;
        for (const Listing& l : Catalogue())
            if (d.id == l.id && d.type == ProductType::Consumable) {
                p->definition.storeSpecificId = l.storeSpecificId;
                p->metadata = {l.title, l.price};
                p->availableToPurchase = true;
                anyListed = true;
            }
        // A product the listing lacks is kept too. With "50c" and an unknown id configured,
        // initialisation succeeds and WithID finds both, but only when no product matches does it
        // fail.
        products_.push_back(std::move(p));
    }
    std::optional<InitializationFailureReason> failure = settings_.initFailure;
    if (!failure && !anyListed) failure = InitializationFailureReason::NoProductsAvailable;
    initAnswer_ = failure;
    Schedule({settings_.answerFrames, failure ? Kind::InitFailed : Kind::Initialised});
}

void LocalStore::Listen(IStoreListener* listener) {
    listener_ = listener;
    // A purchase that waited for a listener goes to the new one.
    if (listener && initialised_) Schedule({1, Kind::DeliverOwed});
}

const Product* LocalStore::WithID(const std::string& id) const {
    if (!initialised_) return nullptr;
    for (const auto& p : products_)
        if (p->definition.id == id) return p.get();
    return nullptr;
}

void LocalStore::InitiatePurchase(const Product& p) {
    if (!initialised_) {
        Schedule({settings_.answerFrames, Kind::Failed, &p, PurchaseFailureReason::PurchasingUnavailable});
    } else if (offered_) {
        Schedule({settings_.answerFrames, Kind::Failed, &p, PurchaseFailureReason::ExistingPurchasePending});
    } else if (!p.availableToPurchase) {
        Schedule({settings_.answerFrames, Kind::Failed, &p, PurchaseFailureReason::ProductUnavailable});
    } else {
        // No answer is queued here: the purchase stays on the sheet until Confirm or Cancel takes
        // it off, and a further request meanwhile is refused as pending.
        offered_ = &p;
    }
}

void LocalStore::Confirm() {
    const Product* p = offered_;
    if (!p) return;
    offered_ = nullptr;
    if (settings_.purchaseFailure) {
        Schedule({settings_.answerFrames, Kind::Failed, p, *settings_.purchaseFailure});
        return;
    }
    // Paid: owed from this moment, on disk before the game hears of it.
    const int n = ledger_.Add(p->definition.id);
    // With holdPaid set the entry stays in the ledger and nothing is queued. Otherwise the answer
    // carries the transaction number, by which Deliver looks the purchase up again.
    if (!settings_.holdPaid) Schedule({settings_.answerFrames, Kind::Deliver, p, {}, n});
}

void LocalStore::Cancel() {
    const Product* p = offered_;
    if (!p) return;
    offered_ = nullptr;
    Schedule({settings_.answerFrames, Kind::Failed, p, PurchaseFailureReason::UserCancelled});
}

void LocalStore::Schedule(Answer a) {
    // At least one frame, so a listener is never called from inside its own request. A count of 3
    // fires on the third Tick from here.
    if (a.framesLeft < 1) a.framesLeft = 1;
    answers_.push_back(a);
}

void LocalStore::Tick() {
    if (answers_.empty()) return;
    // Answers fired now may schedule more; those wait for a later frame.
    due_.clear();
    // The index stays put after an erase, because the next answer slides into its place. With 1, 2
    // and 1 frames left, the first and third move to due_ in their order and the second stays with
    // 1.
    for (size_t i = 0; i < answers_.size();) {
        if (--answers_[i].framesLeft <= 0) {
            due_.push_back(answers_[i]);
            answers_.erase(answers_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (const Answer& a : due_) Fire(a);
}

void LocalStore::Fire(const Answer& a) {
    switch (a.kind) {
        case Kind::Initialised:
            initialising_ = false;
            // Set before the listener is told, so WithID already works inside OnInitialized; owed
            // purchases follow once the listener has its controller.
            initialised_ = true;
            if (listener_) listener_->OnInitialized(this, this);
            DeliverOwed();
            break;
        case Kind::InitFailed:
            initialising_ = false;
            // Products stay unknown until an initialisation succeeds.
            products_.clear();
            if (listener_) listener_->OnInitializeFailed(*initAnswer_);
            break;
        case Kind::Failed:
            if (listener_) listener_->OnPurchaseFailed(*a.product, a.reason);
            break;
        case Kind::Deliver:
            Deliver(a.transaction);
            break;
        case Kind::DeliverOwed:
            DeliverOwed();
            break;
    }
}

void LocalStore::DeliverOwed() {
    if (settings_.holdPaid) return;
    // Pending returns a list of its own, so Deliver may remove and restore entries while this loop
    // runs.
    for (const auto& [n, id] : ledger_.Pending()) Deliver(n);
}

void LocalStore::Deliver(int transaction) {
    if (!listener_ || !ledger_.Has(transaction)) return;  // waits for a listener, or taken already
    // Read before Stage deletes the key, as Restore needs the id if the game does not complete the
    // purchase.
    const std::string id = prefs_.GetString(StoreLedger::Key(transaction));
    const Product& p = ProductFor(id);
    ledger_.Stage(transaction);
    PurchaseEventArgs args;
    args.purchasedProduct = &p;
    if (listener_->ProcessPurchase(args) != PurchaseProcessingResult::Complete)
        ledger_.Restore(transaction, id);
    static_cast<void>(ledger_.Commit());  // a failed write stays pending for the next one
}

}  // namespace dl
