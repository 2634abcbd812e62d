#include "engine/Random.h"

#include <chrono>
#include <string>

#if __has_include(<sys/random.h>)
#include <sys/random.h>
#else
#include <random>
#endif

namespace dl {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    s_[0] = SplitMix(seed);
    s_[1] = SplitMix(seed);
    if (s_[0] == 0 && s_[1] == 0) s_[1] = 1;
}

namespace {

// The kernel's pool, one call. std::random_device first asks the processor what it has, and each of
// those questions is a trip out of a virtual machine that a start pays for.
bool SystemEntropy(uint64_t& seed) {
#if __has_include(<sys/random.h>)
    return getrandom(&seed, sizeof seed, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof seed);
#else
    try {
        std::random_device device;
        seed = (static_cast<uint64_t>(device()) << 32) ^ device();
        return true;
    } catch (const std::exception&) {
        return false;
    }
#endif
}

}  // namespace

uint64_t Random::EntropySeed() {
    uint64_t seed = 0;
    if (!SystemEntropy(seed)) {
        // No entropy yet: the clock still differs from one start to the next.
        uint64_t t = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                     static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        seed = SplitMix(t);
    }
    return seed & ~(1ull << 63);
}

// xorshift128+: fast, and the same sequence on every platform for a given seed.
uint64_t Random::Next() {
    uint64_t a = s_[0];
    const uint64_t b = s_[1];
    s_[0] = b;
    a ^= a << 23;
    s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
    return s_[1] + b;
}

int Random::Range(int lo, int hi) {
    ++draws_;
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        int r = static_cast<int>(v);
        if (hi > lo && (r < lo || r >= hi))
            throw std::logic_error("scripted draw " + std::to_string(r) + " outside [" + std::to_string(lo) +
                                   ", " + std::to_string(hi) + ")");
        return hi > lo ? r : lo;
    }
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Multiply-shift keeps the bias far below anything a game could notice.
    uint64_t r = ((Next() >> 32) * span) >> 32;  // span <= 2^32, so this cannot overflow
    return static_cast<int>(lo + static_cast<int64_t>(r));
}

float Random::Range(float lo, float hi) {
    ++draws_;
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        float r = static_cast<float>(v);
        float a = lo < hi ? lo : hi, b = lo < hi ? hi : lo;
        if (r < a || r > b)
            throw std::logic_error("scripted draw " + std::to_string(v) + " outside [" + std::to_string(lo) +
                                   ", " + std::to_string(hi) + "]");
        return r;
    }
    // 24 bits give every float in 0..1 that a step of 2^-24 can reach, both ends included.
    float u = static_cast<float>(Next() >> 40) / 16777215.0f;
    return lo + (hi - lo) * u;
}

}  // namespace dl
