/*
 * Raises the runner's shake flag every update, so clearing it has to come last, on retiring.
 */
#include "monsters/Titan.h"

#include "engine/World.h"
#include "track/Runner.h"

namespace dl {

void Titan::OnEnable() {
    Face({0, 180, 0});
}

void Titan::Update() {
    diff = DistanceAhead();
    runner().shake = true;
    Advance(7);
    if (diff < -30) {
        runner().shake = false;
        Retire();
    }
}

}  // namespace dl
