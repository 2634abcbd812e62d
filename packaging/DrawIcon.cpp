// Draws the game's icon into a PNG: the corridor seen from inside, three lanes running to a lit red
// door with a pale figure standing in it. Drawn on the CPU, so the build needs no display.
//     dreadlanes-icon SIZE FILE
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/Palette.h"
#include "platform/sdl/PngFile.h"

namespace {

using dl::Color;
namespace pal = dl::palette;

// Samples per pixel along each axis, so edges come out smooth.
constexpr int kSamples = 4;
// The corridor's cross-section at the nearest depth, in picture units (-1..1 across).
constexpr float kHalfWidth = 1.05f, kCeiling = 0.9f, kFloor = 0.85f;
// The far door sits at this depth; the near plane is depth 1.
constexpr float kDoorDepth = 3.4f;
constexpr float kVanishY = -0.08f;

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color Scale(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, 1};
}

// The far wall: the door in its frame, and in the doorway a figure with two lit eyes.
Color DoorWall(float x, float y) {
    const float ex = x * kDoorDepth, ey = y * kDoorDepth;  // in near-plane units
    const Color wall = Scale(pal::kWall, 0.35f);
    const float doorW = 0.42f, doorTop = 0.55f;
    if (std::fabs(ex) > doorW + 0.1f || ey > doorTop + 0.1f) return wall;
    if (std::fabs(ex) > doorW || ey > doorTop) return pal::kDoorFrame;
    const float fx = ex, fy = ey + kFloor;  // the figure stands on the floor
    const float headY = 1.05f, headR = 0.13f;
    const float dh = std::hypot(fx, fy - headY);
    for (float side : {-0.05f, 0.05f})
        if (std::hypot(fx - side, fy - headY - 0.01f) < 0.028f) return pal::kEyeGlow;
    if (dh < headR) return pal::kPale;
    const float bodyHalf = 0.16f - 0.06f * (fy / headY);
    if (fy > 0 && fy < headY - headR * 0.6f && std::fabs(fx) < bodyHalf) return pal::kSuit;
    // The opening glows red, brightest at its heart.
    const float glow = 1 - std::min(1.0f, std::hypot(ex / doorW, (ey - 0.1f) / 0.8f));
    return Mix(Scale(pal::kGateBanner, 0.7f), {1, 0.35f, 0.2f, 1}, glow * glow);
}

Color Corridor(float x, float y) {
    y -= kVanishY;
    // How far along the corridor the ray meets a wall, the ceiling or the floor: the largest of the
    // three ratios names the surface, its inverse is the depth.
    const float side = std::fabs(x) / kHalfWidth, up = y / kCeiling, down = -y / kFloor;
    const float t = std::max({side, up, down});
    const float depth = t > 0 ? 1 / t : 1e6f;
    if (depth >= kDoorDepth) return DoorWall(x, y);
    Color c;
    const float across = x * depth, along = depth;  // where on the surface, in near-plane units
    if (t == down) {
        c = pal::kFloor;
        // The two lines between the three lanes, and seams between the floor's slabs.
        for (float lane : {-kHalfWidth / 3, kHalfWidth / 3})
            if (std::fabs(across - lane) < 0.035f) c = pal::kLaneLine;
        if (std::fmod(along, 0.9f) < 0.04f) c = Scale(c, 0.6f);
    } else if (t == up) {
        c = pal::kCeiling;
        if (std::fabs(across) < 0.28f && std::fabs(along - 1.7f) < 0.1f) return pal::kLamp;
    } else {
        c = pal::kWall;
        if (std::fmod(along, 1.3f) < 0.06f) c = Scale(c, 0.55f);
    }
    // One lamp lights the middle of the corridor; the rest falls off into the dark.
    const float lamp = 0.9f / (1 + 2.5f * (along - 1.7f) * (along - 1.7f));
    const float fog = 1 - std::exp(-0.35f * along);
    return Mix(Scale(c, 0.12f + lamp), pal::kFog, fog);
}

uint8_t Byte(float v) {
    // Gamma-encoded, so the dark end of the corridor keeps its steps.
    return static_cast<uint8_t>(std::lround(std::pow(std::clamp(v, 0.0f, 1.0f), 1 / 1.3f) * 255));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE FILE\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "%s: SIZE must be 16 to 1024 pixels\n", argv[0]);
        return 2;
    }
    dl::sdl::PngImage img;
    img.width = img.height = size;
    img.rgb.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 3);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = ((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) /
                                     static_cast<float>(size)) *
                                        2 -
                                    1;
                    const float y =
                        1 - ((static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) /
                             static_cast<float>(size)) *
                                2;
                    const Color c = Corridor(x, y);
                    r += c.r, g += c.g, b += c.b;
                }
            const float n = kSamples * kSamples;
            uint8_t* out =
                &img.rgb[(static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 3];
            out[0] = Byte(r / n), out[1] = Byte(g / n), out[2] = Byte(b / n);
        }
    if (auto written = img.Write(argv[2]); !written) {
        std::fprintf(stderr, "%s: %s\n", argv[0], written.error.c_str());
        return 1;
    }
    return 0;
}
