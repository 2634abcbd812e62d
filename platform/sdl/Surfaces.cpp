/*
 * Makes a tiling four-channel detail texture out of hashed numbers, with no image file and no
 * random seed, so each run gives the same bytes. Make builds grain, blotches and runs as separate
 * float fields, spreads each over 0..1 and packs them with the grain's slope into RGBA. Each step
 * that reaches past an edge wraps round, which keeps the tile seamless. Texture calls Make once,
 * uploads the result and keeps the GL name until the destructor.
 */
#include "platform/sdl/Surfaces.h"

#include <algorithm>
#include <cmath>

namespace dl::sdl {

namespace {

// Wrap and the y * N + x indexing both rest on the field being N by N.
constexpr int N = Surfaces::kSize;

uint32_t Hash(uint32_t v) {
    v = (v ^ 61u) ^ (v >> 16);
    v *= 9u;
    v ^= v >> 4;
    v *= 0x27d4eb2du;
    return v ^ (v >> 15);
}

// C++ leaves a negative remainder for a negative number, hence the second step: -1 gives -1, then
// 127, and 128 gives 0.
int Wrap(int i) {
    return ((i % N) + N) % N;
}

// A box blur of radius r, wrapping, twice over for a softer grain.
std::vector<float> Soften(std::vector<float> v, int r) {
    // Each pass blurs along the rows into t, then down the columns back into v. With r = 4 that is
    // 9 + 9 reads a texel and not 81.
    std::vector<float> t(v.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                float sum = 0;
                for (int k = -r; k <= r; ++k) sum += v[static_cast<size_t>(y * N + Wrap(x + k))];
                t[static_cast<size_t>(y * N + x)] = sum / static_cast<float>(2 * r + 1);
            }
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                float sum = 0;
                for (int k = -r; k <= r; ++k) sum += t[static_cast<size_t>(Wrap(y + k) * N + x)];
                v[static_cast<size_t>(y * N + x)] = sum / static_cast<float>(2 * r + 1);
            }
    }
    return v;
}

// Spread a field over 0..1.
void Stretch(std::vector<float>& v) {
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    // The lowest value is copied before the loop overwrites it. A flat field would have a span of
    // 0; the small floor avoids the division by zero and gives 0 everywhere.
    const float a = *lo, span = std::max(*hi - a, 1e-6f);
    for (float& f : v) f = (f - a) / span;
}

}  // namespace

std::vector<uint8_t> Surfaces::Make() {
    const size_t count = static_cast<size_t>(N) * N;
    std::vector<float> white(count);
    for (size_t i = 0; i < count; ++i)
        white[i] = static_cast<float>(Hash(static_cast<uint32_t>(i)) & 0xffff) / 65535.0f;
    // Grain: fine and coarse speckle together.
    std::vector<float> fine = Soften(white, 1), coarse = Soften(white, 4);
    std::vector<float> grain(count);
    for (size_t i = 0; i < count; ++i) grain[i] = 0.6f * fine[i] + 0.4f * coarse[i];
    // Blurring draws the values in towards their mean, so the grain is spread again to use the
    // whole range.
    Stretch(grain);
    // Blotches: the distance to the nearest of a few scattered points, wrapping.
    std::vector<float> blotch(count);
    constexpr int kPoints = 14;
    int px[kPoints], py[kPoints];
    for (int k = 0; k < kPoints; ++k) {
        const uint32_t h = Hash(0x5eed0u + static_cast<uint32_t>(k));
        // Column and row come from different bits of one hash, so the points do not fall on a
        // line.
        px[k] = static_cast<int>(h % N), py[k] = static_cast<int>((h >> 12) % N);
    }
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            float best = 1e9f;
            for (int k = 0; k < kPoints; ++k) {
                // The shorter way round the tile: from x = 2 to a point at 120 is 118 directly but
                // 10 across the edge.
                const int dx = std::min(std::abs(x - px[k]), N - std::abs(x - px[k]));
                const int dy = std::min(std::abs(y - py[k]), N - std::abs(y - py[k]));
                best = std::min(best, std::sqrt(static_cast<float>(dx * dx + dy * dy)));
            }
            // The coarse noise adds up to 6 texels to the distance, which makes the blotches'
            // outlines uneven.
            blotch[static_cast<size_t>(y * N + x)] = best + 6 * coarse[static_cast<size_t>(y * N + x)];
        }
    Stretch(blotch);
    // Runs: narrow streaks down the texture, each fading as it goes.
    std::vector<float> runs(count, 0);
    for (int k = 0; k < 18; ++k) {
        const uint32_t h = Hash(0x7a1e5u + static_cast<uint32_t>(k));
        const int x0 = static_cast<int>(h % N), top = static_cast<int>((h >> 8) % N),
                  len = 30 + static_cast<int>((h >> 16) % 70);
        // A streak is 30 to 99 texels long and three wide, its sides at half strength. Crossing
        // streaks add up and may pass 1, which the Stretch below brings back into range.
        for (int d = 0; d < len; ++d)
            for (int w = -1; w <= 1; ++w)
                runs[static_cast<size_t>(Wrap(top + d) * N + Wrap(x0 + w))] +=
                    (1 - static_cast<float>(d) / len) * (w == 0 ? 1 : 0.5f);
    }
    runs = Soften(runs, 1);
    Stretch(runs);
    std::vector<uint8_t> out(count * 4);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const size_t i = static_cast<size_t>(y * N + x);
            const float slope = grain[static_cast<size_t>(y * N + Wrap(x + 1))] - grain[i];
            // Slope 0 is stored as the middle, 0.5, which becomes byte 128; a rise of 0.25 or more
            // to the right-hand neighbour is held at 1, and an equal fall at 0.
            const float v[4] = {grain[i], blotch[i], runs[i], std::clamp(0.5f + 2 * slope, 0.0f, 1.0f)};
            for (int c = 0; c < 4; ++c)
                out[i * 4 + static_cast<size_t>(c)] = static_cast<uint8_t>(std::lround(v[c] * 255));
        }
    return out;
}

// Needs a current GL context, and on the first call leaves the texture bound to the active unit.
GLuint Surfaces::Texture(GLApi& gl) {
    if (texture_) return texture_;
    const std::vector<uint8_t> px = Make();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, N, N, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // Must follow the upload of level 0, from which the smaller levels are made; the minifying
    // filter below reads them.
    gl.GenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture_;
}

// The context must still be current if a texture was made.
Surfaces::~Surfaces() {
    if (texture_) glDeleteTextures(1, &texture_);
}

}  // namespace dl::sdl
