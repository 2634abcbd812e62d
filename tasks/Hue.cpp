/*
 * Writes a hue as decimal text after a glyph and reads it back, with ParseHue as the gate that
 * OptionColor relies on before painting.
 */
#include "tasks/Hue.h"

#include <charconv>
#include <system_error>

namespace dl {

namespace {
// Fixed notation of the smallest subnormal float is under 60 characters.
constexpr size_t kHueChars = 64;
}  // namespace

void AppendHue(std::string& out, float h) {
    char buf[kHueChars];
    auto res = std::to_chars(buf, buf + sizeof buf, h, std::chars_format::fixed);
    out.append(buf, res.ptr);
}

std::string FormatHue(float h) {
    std::string s;
    AppendHue(s, h);
    return s;
}

void WriteOption(std::string& out, char glyph, float h) {
    out.assign(1, glyph);
    AppendHue(out, h);
}

std::optional<float> ParseHue(std::string_view text) {
    float h = 0;
    const char* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, h, std::chars_format::fixed);
    // Trailing characters fail the parse too, so "0.5x" is no hue.
    if (res.ec != std::errc{} || res.ptr != end) return std::nullopt;
    // Written as a negated range test so that NaN, which from_chars accepts, is refused as well.
    if (!(h >= 0.0f && h <= 1.0f)) return std::nullopt;
    return h;
}

std::string_view OptionGlyph(std::string_view option) {
    return option.substr(0, option.empty() ? 0 : 1);
}

Color32 OptionColor(std::string_view option, float s, float v) {
    // substr(1) would throw on an empty option; a lone glyph passes here and turns white because
    // its hue text is empty.
    if (option.empty()) return Color::white().to32();
    auto h = ParseHue(option.substr(1));
    if (!h) return Color::white().to32();
    return HSVToRGB(*h, s, v).to32();
}

}  // namespace dl
