/*
 * Stands at yaw 180 when enabled, then advances until diff drops below -20.
 */
#include "monsters/zubear/Zubear.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Zubear::OnEnable() {
    Stand(180);
}

void Zubear::Update() {
    diff = DistanceAhead();
    Advance(7);
    if (diff < -20) Retire();
}

}  // namespace dl
