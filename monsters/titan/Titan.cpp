#include "monsters/titan/Titan.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Titan::OnEnable() {
    Face({0, 180, 0});
}

void Titan::Update() {
    diff = DistanceAhead();
    Runner& run = runner();
    Advance(7);
    // The rig shakes while it is out.
    if (diff < -30) {
        run.Shake(false);
        Retire();
    } else {
        run.Shake(true);
    }
}

}  // namespace dl
