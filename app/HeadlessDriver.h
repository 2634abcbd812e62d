#pragma once
// Runs the game with no window or sound: a fixed frame duration, scripted input, state as JSON.
#include <iosfwd>

namespace dl {

class Game;
struct Options;

int RunHeadless(Game& game, const Options& opt, std::ostream& out, std::ostream& err);

}  // namespace dl
