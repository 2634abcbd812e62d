/*
 * Maps the runner's camPos.z to the heartbeat's pitch: 2000 of 4000 gives 1.3.
 */
#include "run/HeartbeatPace.h"

#include <algorithm>

#include "corridor/Runner.h"

namespace dl {

void HeartbeatPace::Update() {
    if (!heart || !runner) return;
    const float deep = std::clamp(runner->camPos.z / levelLength, 0.0f, 1.0f);
    heart->pitch = calm + (dread - calm) * deep;
}

}  // namespace dl
