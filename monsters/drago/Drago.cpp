#include "monsters/drago/Drago.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Drago::Awake() {
    animator = GetComponent<Animator>();
}

void Drago::OnEnable() {
    atack = world().random().Range(0, 2) > 0;
    backVector = {0, 0, -8};
    Stand(180);
}

void Drago::Update() {
    diff = DistanceAhead();
    if (diff < runner().forwardSpeed && atack) animator->SetInteger("atack", 1);
    // It strikes on the wing: triggered or not, it keeps coming.
    Move(backVector);
    if (diff < -20) Retire();
}

void Drago::SetSpeed(float a) {
    backVector = {0, 0, a};
}

}  // namespace dl
