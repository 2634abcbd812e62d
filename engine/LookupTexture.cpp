/*
 * A colour function is baked into a cube of bytes and read back by blending the eight entries
 * around a colour. Both readers go through table(), whose first call fills the cache, so that call
 * must be over before threads share the object.
 */
#include "engine/LookupTexture.h"

#include <cmath>
#include <utility>

namespace dl {

// Two points per axis are the least that keep size_ - 1 from being zero and give Sample a pair to
// blend.
LookupTexture::LookupTexture(std::string name, Grade grade, int size)
    : name_(std::move(name)), grade_(grade), size_(size < 2 ? 2 : size) {}

const std::vector<uint8_t>& LookupTexture::table() const {
    if (!table_.empty()) return table_;
    const auto n = static_cast<size_t>(size_);
    table_.resize(n * n * n * 3);
    const float step = 1.0f / static_cast<float>(size_ - 1);
    size_t k = 0;
    for (int b = 0; b < size_; ++b)
        for (int g = 0; g < size_; ++g)
            for (int r = 0; r < size_; ++r) {
                const Color in{static_cast<float>(r) * step, static_cast<float>(g) * step,
                               static_cast<float>(b) * step};
                // Without a grade function the table maps each colour to itself.
                const Color out = grade_ ? grade_(in) : in;
                for (float v : {out.r, out.g, out.b})
                    table_[k++] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
            }
    return table_;
}

Color LookupTexture::Sample(Color c) const {
    const std::vector<uint8_t>& t = table();
    const float last = static_cast<float>(size_ - 1);
    int i0[3], i1[3];
    float f[3];
    const float in[3] = {c.r, c.g, c.b};
    for (int a = 0; a < 3; ++a) {
        const float x = Mathf::Clamp01(in[a]) * last;
        i0[a] = static_cast<int>(std::floor(x));
        // An input of 1 falls on the last point. With size 32, x = 31 becomes i0 = 30 and f = 1,
        // so i1 stays inside the table.
        if (i0[a] > size_ - 2) i0[a] = size_ - 2;
        f[a] = x - static_cast<float>(i0[a]);
        i1[a] = i0[a] + 1;
    }
    auto at = [&](int r, int g, int b, int ch) {
        // The same layout as the fill: at size 32, one step in red is 3 bytes, in green 96.
        const size_t i = ((static_cast<size_t>(b) * size_ + g) * size_ + r) * 3 + ch;
        return static_cast<float>(t[i]) / 255.0f;
    };
    float out[3];
    for (int ch = 0; ch < 3; ++ch) {
        float v = 0;
        for (int corner = 0; corner < 8; ++corner) {
            const int r = corner & 1 ? i1[0] : i0[0], g = corner & 2 ? i1[1] : i0[1],
                      b = corner & 4 ? i1[2] : i0[2];
            // The eight weights add up to 1.
            const float w = (corner & 1 ? f[0] : 1 - f[0]) * (corner & 2 ? f[1] : 1 - f[1]) *
                            (corner & 4 ? f[2] : 1 - f[2]);
            v += w * at(r, g, b, ch);
        }
        out[ch] = v;
    }
    return {out[0], out[1], out[2], c.a};
}

}  // namespace dl
