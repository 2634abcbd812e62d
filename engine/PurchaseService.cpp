/*
 * Turns the two kinds of failure reason into fixed texts spelled like their enumerators. The
 * strings are literals, so a caller may keep the pointer and must not free it.
 */
#include "engine/PurchaseService.h"

namespace dl {

const char* ToString(InitializationFailureReason r) {
    switch (r) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a number outside the enumeration, such as a cast integer. With no default
    // label, a compiler can warn when a new reason lacks its case.
    return "Unknown";
}

const char* ToString(PurchaseFailureReason r) {
    switch (r) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    // An out-of-range value reads the same as the real Unknown reason, so the text alone can't
    // tell them apart.
    return "Unknown";
}

}  // namespace dl
