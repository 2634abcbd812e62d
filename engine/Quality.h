#pragma once
// The picture's quality a player may choose on the settings page. It lives down here so the window,
// which may not see the settings' rules, reads the same choice from the preferences.
namespace dl {

// Auto: what the window picks for the device. Low: light at the vertices only, no surfaces.
// High: shaped light at each pixel and the corridor's surfaces.
enum class Quality { Auto = 0, Low = 1, High = 2 };
inline constexpr int kQualities = 3;

// A kept value that is no level (hand-edited, or from a later build) reads as Auto.
constexpr Quality QualityOf(int kept) {
    return kept == 1 ? Quality::Low : kept == 2 ? Quality::High : Quality::Auto;
}

}  // namespace dl
