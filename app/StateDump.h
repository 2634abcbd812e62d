#pragma once
// The game's state as one line of JSON, for scripts, tests and balancing runs.
#include <string>

namespace dl {

class World;

// `frame` is the number of frames the driver has stepped so far.
std::string DumpState(World& world, long long frame);

}  // namespace dl
