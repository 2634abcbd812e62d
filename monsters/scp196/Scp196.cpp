/*
 * Draws a form and a strike flag on each enable. Form 0 waits until the gap is under 1.65 seconds
 * of the runner's speed, 16.5 units at speed 10, then runs; form 1 advances from the start and, if
 * atack is 1, stops and strikes inside 0.9 seconds.
 */
#include "monsters/scp196/Scp196.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Scp196::Awake() {
    animator = GetComponent<Animator>();
}

void Scp196::OnEnable() {
    Face({0, 180, 0});
    atack = world().random().Range(0, 2);
    type = world().random().Range(0, 2);
    animator->SetInteger("type", type);
}

void Scp196::Update() {
    diff = DistanceAhead();
    const float v = runner().forwardSpeed;
    if (type == 0) {
        if (diff < 1.65f * v) {
            animator->SetInteger("run", 1);
            Advance(9);
        }
    } else if (diff < 0.9f * v && atack == 1) {
        animator->SetInteger("atack", 1);
    } else {
        Advance(9);
    }
    if (diff < -25) Retire();
}

}  // namespace dl
