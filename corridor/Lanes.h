#pragma once
// The corridor's three lanes: index 0, 1, 2 from left to right, 2.5 units apart, the centre lane at
// x = 0. Everything that places, reads or aims at a lane goes through here.
#include <array>
#include <cmath>
#include <cstdint>

namespace dl {

// A lane pattern: 1 marks a right (safe) lane, 0 a wrong one, in lane order left, centre, right.
using LanePattern = std::array<int32_t, 3>;

namespace lanes {

inline constexpr int kCount = 3;
inline constexpr float kWidth = 2.5f;
// The outermost lane centres; the runner never goes past them.
inline constexpr float kLeftX = -kWidth, kRightX = kWidth;

constexpr float X(int lane) {
    return static_cast<float>(lane - 1) * kWidth;
}

// The lane whose centre is nearest to x, clamped to the corridor.
inline int Of(float x) {
    const long l = std::lround(x / kWidth) + 1;
    return l < 0 ? 0 : l >= kCount ? kCount - 1 : static_cast<int>(l);
}

// The right lane nearest to `from`, the left one first at equal distance; `from` itself when it is
// right, -1 when the pattern has none.
constexpr int NearestRight(const LanePattern& pattern, int from) {
    for (int d = 0; d < kCount; ++d) {
        if (from - d >= 0 && from - d < kCount && pattern[static_cast<size_t>(from - d)] == 1)
            return from - d;
        if (from + d >= 0 && from + d < kCount && pattern[static_cast<size_t>(from + d)] == 1)
            return from + d;
    }
    return -1;
}

}  // namespace lanes
}  // namespace dl
