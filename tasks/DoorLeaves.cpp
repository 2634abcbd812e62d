/*
 * Turns the time the animator has spent in its opening state into a hinge angle, and shuts the
 * leaves in any other state.
 */
#include "tasks/DoorLeaves.h"

#include "engine/Transform.h"

namespace dl {

void DoorLeaves::OnEnable() {
    Apply(0);
}

void DoorLeaves::Update() {
    float open = 0;
    if (door && door->currentState() == openState)
        open = swingSeconds > 0 ? Mathf::Clamp01(door->stateTime() / swingSeconds) : 1;
    if (open != shown_) Apply(open);
}

void DoorLeaves::Apply(float open) {
    shown_ = open;
    // Ease out: the leaves fly open and settle.
    float k = 1 - (1 - open) * (1 - open);
    // Halfway through the swing, open 0.5 gives k 0.75, so 100 degrees becomes 75.
    float a = openDegrees * k;
    if (left) left->transform().SetLocalRotation(Quaternion::Euler(0, -a, 0));
    if (right) right->transform().SetLocalRotation(Quaternion::Euler(0, a, 0));
}

}  // namespace dl
