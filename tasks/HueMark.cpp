/*
 * Turns an option's hue into a short text such as "blue 67" by rounding it separately to twelve
 * names and to a hundred ring places. Both roundings wrap at the top, and the two Write functions
 * parse the hue first, so they pass on only values in 0..1.
 */
#include "tasks/HueMark.h"

#include <array>
#include <charconv>
#include <cmath>

#include "meta/Settings.h"
#include "tasks/Hue.h"

namespace dl {

namespace {

constexpr std::array<std::string_view, 12> kNames = {"red",  "orange", "yellow", "lime",   "green",   "mint",
                                                     "cyan", "azure",  "blue",   "violet", "magenta", "rose"};
constexpr int kRing = 100;

void AppendMark(std::string& out, float h) {
    out.append(HueName(h));
    out.push_back(' ');
    char digits[4];
    auto res = std::to_chars(digits, digits + sizeof digits, HueRingNumber(h));
    out.append(digits, res.ptr);
}

}  // namespace

bool ColourAssistOn(IPreferences& prefs) {
    return settings::IsOn(prefs, settings::kColourAssist);
}

int HueRingNumber(float h) {
    // A hue of 0.996 rounds to 100, and the remainder brings it back to 0.
    return static_cast<int>(std::lround(h * kRing)) % kRing;
}

std::string_view HueName(float h) {
    const auto n = static_cast<long>(kNames.size());
    // 0.97 * 12 rounds to 12, one past the last name; the remainder makes it 0, red.
    return kNames[static_cast<size_t>(std::lround(h * static_cast<float>(n)) % n)];
}

void WriteHueMark(std::string& out, std::string_view option) {
    out.clear();
    if (option.empty()) return;
    if (auto h = ParseHue(option.substr(1))) AppendMark(out, *h);
}

void WriteColourTask(std::string& out, std::string_view option, bool assist) {
    out.assign(OptionGlyph(option));
    if (!assist || option.empty()) return;
    if (auto h = ParseHue(option.substr(1))) {
        out.append("  ");
        AppendMark(out, *h);
    }
}

}  // namespace dl
