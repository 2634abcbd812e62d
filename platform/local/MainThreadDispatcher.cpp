/*
 * Enqueue gathers actions under the lock; once a frame RunPending calls the hooks, swaps the queue
 * out and runs it unlocked in order, so an action may enqueue another without deadlock. Empty
 * actions are skipped.
 */
#include "platform/local/MainThreadDispatcher.h"

namespace dl {

void MainThreadDispatcher::Enqueue(std::shared_ptr<const std::function<void()>> action) {
    std::lock_guard<std::mutex> lock(mu_);
    queue_.push_back(std::move(action));
    pending_.store(true, std::memory_order_release);
}

void MainThreadDispatcher::RunPending() {
    for (auto& hook : hooks_) hook();
    if (!pending_.load(std::memory_order_acquire)) return;
    {
        std::lock_guard<std::mutex> lock(mu_);
        pending_.store(false, std::memory_order_relaxed);
        if (queue_.empty()) return;
        running_.swap(queue_);
    }
    // Actions queued while these run wait for the next frame.
    for (auto& a : running_)
        if (a && *a) (*a)();
    running_.clear();
}

}  // namespace dl
