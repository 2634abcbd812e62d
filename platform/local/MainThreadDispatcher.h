#pragma once
// A locked queue drained once per frame on the main thread.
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

private:
    std::mutex mu_;
    std::vector<std::shared_ptr<const std::function<void()>>> queue_, running_;
};

}  // namespace dl
