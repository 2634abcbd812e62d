#include "monsters/trex/Trex.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Trex::OnEnable() {
    Face({0, 180, 0});
}

void Trex::Update() {
    diff = DistanceAhead();
    Runner& run = runner();
    Advance(8);
    // The rig shakes while it is out.
    if (diff < -30) {
        run.Shake(false);
        Retire();
    } else {
        run.Shake(true);
    }
}

}  // namespace dl
