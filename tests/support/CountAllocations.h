#pragma once
// Counts every allocation made through new in the test binary that includes this header, so tests
// can show that steady play does not touch the heap. Include it from exactly one file per binary:
// it replaces the global operators.
#include <atomic>
#include <cstdlib>
#include <new>

namespace dl::testing {
inline std::atomic<long> g_allocations{0};
// Once a thread calls CountOnlyThisThread, only its allocations count: the game's other threads
// (the sculpted bodies' making) may still be at work in the first steady frames.
inline std::atomic<bool> g_oneThread{false};
inline thread_local bool t_counted = false;
inline void CountOnlyThisThread() {
    t_counted = true;
    g_oneThread.store(true, std::memory_order_relaxed);
}
inline long Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}
inline void* CountedAllocate(std::size_t n) {
    if (t_counted || !g_oneThread.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
}  // namespace dl::testing

// Every plain form is replaced, so whatever is allocated with one form and freed with another stays
// malloc against free.
void* operator new(std::size_t n) {
    if (void* p = dl::testing::CountedAllocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = dl::testing::CountedAllocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return dl::testing::CountedAllocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return dl::testing::CountedAllocate(n);
}
// Out of line so the compiler never sees free() meet a pointer that came from new.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
