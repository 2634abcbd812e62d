#pragma once
// The built-in review flow: a request completes a frame later; tests can make it fail.
#include "engine/MainThreadDispatcher.h"
#include "engine/ReviewService.h"

namespace dl {

class LocalReviewService : public IReviewService {
public:
    explicit LocalReviewService(IMainThreadDispatcher& d) : dispatcher_(d) {}
    std::shared_ptr<ReviewRequest> RequestReviewFlow() override;
    std::shared_ptr<AsyncOperation> LaunchReviewFlow(const ReviewInfo& info) override;

    ReviewErrorCode failWith = ReviewErrorCode::NoError;
    int requests = 0, launches = 0;

private:
    IMainThreadDispatcher& dispatcher_;
};

}  // namespace dl
