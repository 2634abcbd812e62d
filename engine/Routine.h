#pragma once
// Routines that wait and resume, as C++20 coroutines owned by a component:
//   Routine Tutorial() { co_await WaitForSeconds{2}; ... }
//   StartCoroutine(Tutorial());
// A routine runs at once up to its first wait; the world resumes it after the frame's updates.
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace dl {

class AsyncOperation;
class Component;

struct WaitForSeconds {
    double seconds;
};
struct NextFrame {};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        enum class Wait { None, Seconds, Frame, Operation };
        Wait wait = Wait::None;
        double wakeAt = 0;        // game time, for Seconds
        long long wakeFrame = 0;  // frame count, for Frame
        std::shared_ptr<const AsyncOperation> op;
        std::exception_ptr error;
        // Set by the world when the routine is started, read by the awaiters.
        const double* now = nullptr;
        const long long* frame = nullptr;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        auto await_transform(WaitForSeconds w) {
            wait = Wait::Seconds;
            wakeAt = *now + w.seconds;
            return std::suspend_always{};
        }
        auto await_transform(NextFrame) {
            wait = Wait::Frame;
            wakeFrame = *frame + 1;
            return std::suspend_always{};
        }
        auto await_transform(std::shared_ptr<AsyncOperation> o) {
            wait = Wait::Operation;
            op = std::move(o);
            return std::suspend_always{};
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

}  // namespace dl
