/*
 * Advances at 8 units a second, holding the runner's shake flag up until 30 behind.
 */
#include "monsters/Trex.h"

#include "engine/World.h"
#include "track/Runner.h"

namespace dl {

void Trex::OnEnable() {
    Face({0, 180, 0});
}

void Trex::Update() {
    diff = DistanceAhead();
    runner().shake = true;
    Advance(8);
    if (diff < -30) {
        runner().shake = false;
        Retire();
    }
}

}  // namespace dl
