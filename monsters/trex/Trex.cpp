#include "monsters/trex/Trex.h"

#include "corridor/Runner.h"
#include "engine/World.h"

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
