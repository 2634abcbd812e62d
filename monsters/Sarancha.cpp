/*
 * Moves along z at the speed last given to SetSpeed, or stands and attacks when near if the draw
 * made at enabling said so.
 */
#include "monsters/Sarancha.h"

#include "engine/World.h"
#include "track/Runner.h"

namespace dl {

void Sarancha::Awake() {
    animator = GetComponent<Animator>();
}

void Sarancha::OnEnable() {
    atack = world().random().Range(0, 2) == 1;
    backVector = {0, 0, 0};
    Vector3 p = transform().position();
    SetPosition({p.x, 0, p.z});
    Face({0, 180, 0});
}

void Sarancha::Update() {
    diff = DistanceAhead();
    // Distance is compared with speed, so at 12 units a second the attack starts under 12 units,
    // about a second away.
    if (diff < runner().forwardSpeed && atack) {
        animator->SetInteger("atack", 1);
        Vector3 p = transform().position();
        SetPosition({p.x, 0, p.z});
        Face({0, 180, 0});
    } else {
        Move(backVector);
    }
    if (diff < -20) Retire();
}

// Call it after enabling, which sets the velocity back to zero. Positive values move away from the
// runner.
void Sarancha::SetSpeed(float a) {
    backVector = {0, 0, a};
}

}  // namespace dl
