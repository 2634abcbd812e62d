#include "effects/ColourGrades.h"

#include <algorithm>
#include <array>

namespace dl {

namespace {

// A mood, worked on the picture as shown: the colour drained towards grey and toned, a tint into
// the shadows and another over the highlights, then contrast and a black level.
struct Mood {
    float drain;      // 0 keeps a colour's own hue, 1 leaves only its brightness
    Color tone;       // times the drained colour
    Color shadow;     // added where the picture is dark
    Color highlight;  // times the bright parts
    float contrast;   // around kPivot
    float lift;       // the black level
};

// The corridor is dark: contrast turns around a low grey so the shadows keep their depth.
constexpr float kPivot = 0.25f;
// Strongly coloured things are only brightened a little instead of taking the mood, so no grade
// brings two of them closer than they were; a dimmed one counts too, near black does not. Between
// these saturations the two blend.
constexpr float kOwnColourFrom = 0.35f, kOwnColourTo = 0.7f, kDarkest = 0.2f;
constexpr float kOwnGain = 1.1f;

float Smooth(float a, float b, float x) {
    const float t = Mathf::Clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

float Luma(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// A strong colour made a little brighter. Scaling all three channels together scales every
// distance in L*a*b* between such colours by about the cube root of the gain in linear light, so no
// two of them come closer; below full brightness there is room for it.
Color OwnColour(Color c) {
    return {c.r * kOwnGain, c.g * kOwnGain, c.b * kOwnGain};
}

Color Apply(const Mood& m, Color c) {
    const float y = Luma(c);
    // Towards white the mood lets go, so the light text of a task stays light.
    const float keepWhite = Smooth(0.25f, 0.6f, y);
    const float mids = Smooth(0.1f, 0.3f, y) * (1 - Smooth(0.3f, 0.6f, y));
    auto channel = [&](float v, float tone, float shadow, float highlight) {
        v = (v + (y - v) * m.drain * (1 - keepWhite)) * (tone + (1 - tone) * keepWhite);
        v += shadow * (1 - Smooth(0.0f, 0.45f, y));
        v *= 1 + (highlight - 1) * mids;
        v += (kPivot + (v - kPivot) * m.contrast - v) * (1 - keepWhite);
        return m.lift + v * (1 - m.lift);
    };
    const Color mood{channel(c.r, m.tone.r, m.shadow.r, m.highlight.r),
                     channel(c.g, m.tone.g, m.shadow.g, m.highlight.g),
                     channel(c.b, m.tone.b, m.shadow.b, m.highlight.b)};
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    const float w = Smooth(kOwnColourFrom, kOwnColourTo, (hi - lo) / std::max(hi, kDarkest));
    if (w <= 0) return mood;
    const Color own = OwnColour(c);
    auto mix = [&](float a, float b) { return a + (b - a) * w; };
    return {mix(mood.r, own.r), mix(mood.g, own.g), mix(mood.b, own.b)};
}

// Colour runs: the colours themselves must speak, so both moods keep some of them.
constexpr Mood kCold{0.35f, {0.9f, 0.98f, 1.1f}, {0, 0.012f, 0.045f}, {0.95f, 1.0f, 1.06f}, 1.1f, 0.01f};
constexpr Mood kBruise{0.3f, {1.0f, 0.86f, 1.06f}, {0.03f, 0, 0.04f}, {1.0f, 1.05f, 0.84f}, 1.05f, 0};
// Digits: a sick yellow-green and a rusted orange.
constexpr Mood kBile{0.45f, {1.0f, 1.06f, 0.7f}, {0.004f, 0.028f, 0}, {1.0f, 1.05f, 0.8f}, 1.0f, 0.015f};
constexpr Mood kRust{0.4f, {1.14f, 0.9f, 0.68f}, {0.032f, 0.01f, 0}, {1.05f, 0.95f, 0.85f}, 1.12f, 0};
// Phrases: old photographs, brown and grey.
constexpr Mood kSepia{0.9f, {1.1f, 0.95f, 0.72f}, {0.022f, 0.012f, 0}, {1.0f, 0.98f, 0.92f}, 0.95f, 0.02f};
constexpr Mood kAsh{0.92f, {0.97f, 0.99f, 1.02f}, {0, 0.002f, 0.01f}, {1, 1, 1}, 0.92f, 0.045f};
// Letters: teal shadows under orange light, and blood.
constexpr Mood kTeal{0.25f, {0.95f, 1.0f, 1.0f}, {0, 0.03f, 0.04f}, {1.12f, 0.98f, 0.8f}, 1.1f, 0};
constexpr Mood kBlood{0.55f, {1.25f, 0.78f, 0.76f}, {0.035f, 0, 0}, {1.05f, 0.9f, 0.9f}, 1.15f, 0};

template <const Mood& M>
Color Graded(Color c) {
    return Apply(M, c);
}

}  // namespace

std::vector<const LookupTexture*> ColourGrades() {
    static const std::array<LookupTexture, 8> grades{
        LookupTexture{"lut_colour_cold", Graded<kCold>}, LookupTexture{"lut_colour_bruise", Graded<kBruise>},
        LookupTexture{"lut_number_bile", Graded<kBile>}, LookupTexture{"lut_number_rust", Graded<kRust>},
        LookupTexture{"lut_text_sepia", Graded<kSepia>}, LookupTexture{"lut_text_ash", Graded<kAsh>},
        LookupTexture{"lut_letter_teal", Graded<kTeal>}, LookupTexture{"lut_letter_blood", Graded<kBlood>},
    };
    std::vector<const LookupTexture*> out;
    for (const LookupTexture& g : grades) out.push_back(&g);
    return out;
}

}  // namespace dl
