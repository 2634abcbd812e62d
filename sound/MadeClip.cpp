#include "sound/MadeClip.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "sound/Synth.h"

namespace dl::clips {

double Make(std::span<const MadeClip* const> clips) {
    const auto t0 = std::chrono::steady_clock::now();
    // The long tracks take the most; a few threads share the list.
    std::atomic<size_t> next{0};
    auto work = [&next, clips] {
        for (size_t i; (i = next++) < clips.size();) {
            const MadeClip& c = *clips[i];
            c.samples_.data.assign(synth::Samples(c.rate, c.length), 0);
            c.recipe(c.samples_.data, c.rate, c.length);
            synth::Peak(c.samples_.data, c.peak);
            c.samples_.rate = c.rate;
        }
    };
#ifdef __EMSCRIPTEN__
    // The web page has no threads.
    work();
#else
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
#endif
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace dl::clips
