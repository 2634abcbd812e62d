/*
 * Glides at the runner, and if the draw made at enabling allows it, stops to wail when near.
 */
#include "monsters/banshee/Banshee.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Banshee::Awake() {
    animator = GetComponent<Animator>();
}

void Banshee::OnEnable() {
    atack = world().random().Range(0, 2) == 1;
    // Negative z is towards the runner.
    backVector = {0, 0, -7};
    Stand(180);
}

void Banshee::Update() {
    diff = DistanceAhead();
    // The distance keeps falling as the runner passes, so a striking banshee normally holds its
    // pose until it retires.
    StrikeOrMove(diff < runner().forwardSpeed && atack, animator, backVector);
    if (diff < -20) Retire();
}

}  // namespace dl
