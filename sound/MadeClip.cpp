#include "sound/MadeClip.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <span>
#include <thread>

#include "sound/Synth.h"

namespace dl::clips {

double Make(std::span<const MadeClip* const> clips) {
    const auto t0 = std::chrono::steady_clock::now();
    // The long tracks take the most; a few threads share the list.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&next, clips] {
            for (size_t i; (i = next++) < clips.size();) {
                const MadeClip& c = *clips[i];
                const size_t one = synth::Samples(c.rate, c.length) * static_cast<size_t>(c.channels);
                std::vector<float>& d = c.samples_.data;
                d.assign(one * static_cast<size_t>(c.takes), 0);
                c.recipe(d, c.rate, c.length);
                for (int t = 0; t < c.takes; ++t) {
                    const auto from = d.begin() + static_cast<std::ptrdiff_t>(one) * t;
                    synth::Peak(std::span<float>(from, from + static_cast<std::ptrdiff_t>(one)), c.peak);
                }
                c.samples_.rate = c.rate;
                c.samples_.takes = c.takes;
                c.samples_.channels = c.channels;
            }
        });
    for (std::thread& t : pool) t.join();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace dl::clips
