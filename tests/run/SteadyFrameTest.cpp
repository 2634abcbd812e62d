// Steady play must not touch the heap: this binary counts every allocation made through new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/run/RunnerFixture.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Kept out of line so the compiler never sees free() meet a pointer that came from new.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace dl {
namespace {

TEST(SteadyFrame, RunningSwipingScoringAndLayingTilesAllocateNothing) {
    testing::RunnerScene scene;
    scene.runner->shake = true;
    scene.runner->health = 40;  // frost on
    scene.PlaceAt(35);          // tiles and score change within the measured frames
    scene.Step(5);
    for (int i = 0; i < 3; ++i) scene.Swipe(50);  // warm the input queue to its working size
    scene.Step(5);

    long before = g_allocations.load();
    scene.Step(60);
    scene.Swipe(-50);
    scene.Swipe(50);
    scene.Step(60 * 10);  // past another tile and several score changes
    long during = g_allocations.load() - before;
    EXPECT_EQ(during, 0);
    EXPECT_GT(scene.rig->transform().position().z, 35 + 50);
}

}  // namespace
}  // namespace dl
