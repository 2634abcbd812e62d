#pragma once
// A start that fails where nobody reads standard error (a game started from a desktop menu) is
// told on the display too, when there is one.
#include <string>

namespace dl::sdl {

// Shows text in an error box and waits for the player to close it. False, at once, where there is
// no display to show it on or the box would not open.
bool ShowFailureBox(const std::string& text);

}  // namespace dl::sdl
