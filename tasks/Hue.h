#pragma once
// A colour option is a glyph followed by a hue written as decimal text. This is the one place that
// writes and reads that text, so every consumer decodes exactly the hue the generator wrote,
// whatever the process locale.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace dl {

// How the runner's task text and the lane labels paint an option.
constexpr float kOptionSaturation = 0.9f;
constexpr float kOptionValue = 0.75f;

// Shortest fixed-point text that reads back to exactly h ("0.25", "1", "0.20000005").
void AppendHue(std::string& out, float h);
std::string FormatHue(float h);
// Overwrites out with glyph + hue; reuses out's storage.
void WriteOption(std::string& out, char glyph, float h);

// The whole text must be a hue in 0..1 as AppendHue writes it.
std::optional<float> ParseHue(std::string_view optionWithoutGlyph);
// The first character of an option, empty for an empty option.
std::string_view OptionGlyph(std::string_view option);
// Opaque colour of the option's hue at saturation s and value v; white when the option carries
// no readable hue.
Color32 OptionColor(std::string_view option, float s, float v);

}  // namespace dl
