#pragma once
// The store's review flow: request it, then launch it with what the request returned.
#include <memory>

#include "engine/AsyncOperation.h"

namespace dl {

enum class ReviewErrorCode { NoError = 0, ErrorUnknown, ErrorPlayStoreNotFound, ErrorInvalidRequest };

struct ReviewInfo {
    int token = 0;
};

class ReviewRequest : public AsyncOperation {
public:
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual std::shared_ptr<ReviewRequest> RequestReviewFlow() = 0;
    virtual std::shared_ptr<AsyncOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace dl
