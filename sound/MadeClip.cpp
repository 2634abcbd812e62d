/*
 * Workers pull indexes from one atomic counter, each running its clip's recipe on a zeroed buffer
 * and scaling the result, until the list is used up and the elapsed milliseconds go back to the
 * caller.
 */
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
    std::atomic<size_t> next{0};
    auto work = [&next, clips] {
        for (size_t i; (i = next++) < clips.size();) {
            const MadeClip& c = *clips[i];
            const size_t one = synth::Samples(c.rate, c.length) * static_cast<size_t>(c.channels);
            std::vector<float>& d = c.samples_.data;
            d.assign(one * static_cast<size_t>(c.takes), 0);
            // The recipe may resize d, but must leave at least one * takes floats, since the spans
            // below reach that far.
            c.recipe(d, c.rate, c.length);
            for (int t = 0; t < c.takes; ++t)
                synth::Peak(std::span<float>(d.data() + one * static_cast<size_t>(t), one), c.peak);
            c.samples_.rate = c.rate;
            c.samples_.takes = c.takes;
            c.samples_.channels = c.channels;
        }
    };
#ifdef __EMSCRIPTEN__
    // The web page has no threads.
    work();
#else
    // hardware_concurrency may return 0 when the count is unknown; the clamp still gives one
    // worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
#endif
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace dl::clips
