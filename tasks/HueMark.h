#pragma once
// The colour assist: a colour option's hue told without colour, as a name and its place on a ring of
// 100 ("blue 67"), for players who cannot tell the painted hues apart. The name is the coarse hint;
// the number tells apart even the closest hues a task offers, which lie 5 apart on the ring.
#include <string>
#include <string_view>

#include "engine/Preferences.h"

namespace dl {

// The player's choice, off unless stored as on.
bool ColourAssistOn(IPreferences& prefs);

// Place of hue h (0..1) on the ring, 0..99; 1 comes round to 0 again.
int HueRingNumber(float h);
// One of twelve names, each the nearest to h.
std::string_view HueName(float h);
// Overwrites out with the mark of the option's hue (glyph first, as the generators write it); empty
// when the option carries no readable hue. Marks are short enough never to allocate.
void WriteHueMark(std::string& out, std::string_view option);
// The runner's task text for a colour task: the glyph, and with the assist the mark beside it, on the
// one line the task's plate holds.
void WriteColourTask(std::string& out, std::string_view option, bool assist);

}  // namespace dl
