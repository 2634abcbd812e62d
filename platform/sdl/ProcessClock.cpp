#include "platform/sdl/ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dl::sdl {

double ProcessClock::SinceStartMs() {
    // The start time is the 22nd field of /proc/self/stat, in ticks since boot; the name in the
    // second field may hold spaces and brackets, so counting starts after its last ')'.
    char buf[1024] = {};
    FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return -1;
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    const char* p = std::strrchr(buf, ')');
    if (!p) return -1;
    ++p;
    for (int field = 3; field < 22; ++field) {
        while (*p == ' ') ++p;
        while (*p && *p != ' ') ++p;
        if (!*p) return -1;
    }
    const unsigned long long ticks = std::strtoull(p, nullptr, 10);
    const long hz = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (hz <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(ticks) * 1000.0 / static_cast<double>(hz);
}

}  // namespace dl::sdl
