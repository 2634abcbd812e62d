/*
 * Both calls return an operation that is still open and queue its completion on the dispatcher, so
 * the caller can attach to it first; a request's outcome and token are fixed when it is made, not
 * when it completes.
 */
#include "platform/local/LocalReviewService.h"

namespace dl {

std::shared_ptr<ReviewRequest> LocalReviewService::RequestReviewFlow() {
    ++requests;
    auto req = std::make_shared<ReviewRequest>();
    ReviewErrorCode code = failWith;
    int token = requests;
    dispatcher_.Enqueue(std::make_shared<const std::function<void()>>([req, code, token] {
        req->error = code;
        req->info.token = token;
        req->Complete();
    }));
    return req;
}

std::shared_ptr<AsyncOperation> LocalReviewService::LaunchReviewFlow(const ReviewInfo&) {
    ++launches;
    auto op = std::make_shared<AsyncOperation>();
    dispatcher_.Enqueue(std::make_shared<const std::function<void()>>([op] { op->Complete(); }));
    return op;
}

}  // namespace dl
