#pragma once
// What app/main.cpp calls without --headless: the game in a window, played until the window
// closes, or driven by --script or --autoplay as a headless run is.
namespace dl {

class Game;
struct Options;

int RunWindow(Game& game, const Options& opt);

}  // namespace dl
