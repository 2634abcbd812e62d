/*
 * Walks at the runner at 7 units a second and retires once found more than 20 behind the camera.
 */
#include "monsters/Zubear.h"

#include "engine/World.h"
#include "track/Runner.h"

namespace dl {

void Zubear::OnEnable() {
    Vector3 p = transform().position();
    SetPosition({p.x, 0, p.z});
    Face({0, 180, 0});
}

void Zubear::Update() {
    diff = DistanceAhead();
    Advance(7);
    if (diff < -20) Retire();
}

}  // namespace dl
