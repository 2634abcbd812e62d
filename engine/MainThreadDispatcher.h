#pragma once
// Work handed over from other threads, run on the main thread during a later frame.
#include <functional>
#include <memory>

namespace dl {

class IMainThreadDispatcher {
public:
    virtual ~IMainThreadDispatcher() = default;
    // Safe from any thread; the action runs once.
    virtual void Enqueue(std::shared_ptr<const std::function<void()>> action) = 0;
    // Called by the world once per frame on the main thread.
    virtual void RunPending() = 0;
};

}  // namespace dl
