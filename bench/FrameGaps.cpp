// The frames after the first, seen from outside the game: loaded into the window binary with
// LD_PRELOAD, it notes when each of the first frames is presented and prints, as the game exits,
// how long the second came after the first, the longest wait of the next twelve, the longest of
// frames 41 to 80, well after the start, for comparison, and when the sound device was asked for.
//
//   LD_PRELOAD=build/release/bench/libframe_gaps.so build/release/app/dreadlanes --memory-prefs --frames 90
//
// dreadlanes hands a window start to dreadlanes-window, which inherits the preload.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

std::array<Clock::time_point, 128> g_shown;
std::size_t g_count = 0;
Clock::time_point g_device;

double Gap(std::size_t frame) {
    return std::chrono::duration<double, std::milli>(g_shown[frame] - g_shown[frame - 1]).count();
}

double LongestGap(std::size_t from, std::size_t to) {
    double most = 0;
    for (std::size_t f = from; f < std::min(to, g_count); ++f) most = std::max(most, Gap(f));
    return most;
}

struct Report {
    ~Report() {
        if (g_count < 2) return;
        const double device = g_device == Clock::time_point{}
                                  ? -1
                                  : std::chrono::duration<double, std::milli>(g_device - g_shown[0]).count();
        std::fprintf(stderr,
                     "frame gaps: second %.1f ms, longest of the next 12 %.1f ms, longest of frames 41-80 "
                     "%.1f ms; device asked for %.0f ms after the first\n",
                     Gap(1), LongestGap(2, 14), LongestGap(40, 80), device);
        // Where a late frame falls: every gap of the first frames, with DL_FRAME_GAPS_ALL set.
        if (std::getenv("DL_FRAME_GAPS_ALL")) {
            for (std::size_t f = 1; f < std::min<std::size_t>(g_count, 41); ++f)
                std::fprintf(stderr, " %zu:%.1f", f, Gap(f));
            std::fprintf(stderr, "\n");
        }
    }
} g_report;

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    real(window);
    if (g_count < g_shown.size()) g_shown[g_count++] = Clock::now();
}

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* name, int capture, const SDL_AudioSpec* want,
                                                 SDL_AudioSpec* have, int changes) {
    using Open = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
    static const Open real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
    g_device = Clock::now();
    return real(name, capture, want, have, changes);
}
