#pragma once
// Contrast between two colours as a reader's eye takes it: the ratio of their relative luminances,
// each lifted by a little flare, 1 for the same colour and 21 for black on white.
#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace dl::testing {

inline float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
inline float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
inline float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace dl::testing
