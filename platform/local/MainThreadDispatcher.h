#pragma once
// A locked queue drained once per frame on the main thread. The built-in services that keep a
// clock of their own hook into the same per-frame call, so they advance in step with the game.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/MainThreadDispatcher.h"

namespace dl {

class MainThreadDispatcher : public IMainThreadDispatcher {
public:
    MainThreadDispatcher() {
        queue_.reserve(16);
        running_.reserve(16);
    }
    void Enqueue(std::shared_ptr<const std::function<void()>> action) override;
    void RunPending() override;

    // Runs on the main thread at the start of every RunPending, before the queue is taken, so
    // what a hook causes on another thread can still land in this frame's queue. Hooks are added
    // while the game is wired, before its first frame.
    void AddFrameHook(std::function<void()> hook) { hooks_.push_back(std::move(hook)); }

private:
    std::mutex mu_;
    // Set with the queue's first action: most frames queue nothing and need not take the lock.
    std::atomic<bool> pending_{false};
    std::vector<std::shared_ptr<const std::function<void()>>> queue_, running_;
    std::vector<std::function<void()>> hooks_;
};

}  // namespace dl
