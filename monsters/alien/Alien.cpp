/*
 * Shows or hides the whole model by a fresh draw each frame, and jumps to a spot just ahead of the
 * camera when near.
 */
#include "monsters/alien/Alien.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Alien::Awake() {
    r.Find(gameObject());
}

void Alien::OnEnable() {
    Face({0, 200, 0});
}

void Alien::Update() {
    const float d = DistanceAhead();
    r.SetVisible(world().random().Range(0, 12) > 0);
    if (d > 9) {
        destination = runner().camPos.z + 2;
    } else {
        // The target is no longer updated here: if camPos.z was last 100, it stays at 102 while
        // the runner goes past.
        Vector3 p = transform().position();
        SetPosition({p.x, p.y, destination});
    }
    if (d < -30) Retire();
}

}  // namespace dl
