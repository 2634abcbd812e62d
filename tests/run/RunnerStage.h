#pragma once
// What only the runner's own rules write, put in place by a test: a speed to run at, the lanes
// opened as the gate would open them with its task already handed out.
#include "corridor/Runner.h"

namespace dl {

struct RunnerStage {
    static void Speed(Runner& r, float speed) { r.speed_ = speed; }
    static void Unlock(Runner& r) { r.locked_ = false; }
};

}  // namespace dl
