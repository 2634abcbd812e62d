#include "monsters/titan/Titan.h"

#include "corridor/Runner.h"
#include "engine/World.h"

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
