/*
 * A coin toss at each enabling decides whether it strikes once the distance drops below what the
 * runner covers in a second.
 */
#include "monsters/Banshee.h"

#include "engine/World.h"
#include "track/Runner.h"

namespace dl {

void Banshee::Awake() {
    animator = GetComponent<Animator>();
}

void Banshee::OnEnable() {
    atack = world().random().Range(0, 2) == 1;
    backVector = {0, 0, -7};
    Stand(180);
}

void Banshee::Update() {
    diff = DistanceAhead();
    StrikeOrMove(diff < runner().forwardSpeed && atack, animator, backVector);
    if (diff < -20) Retire();
}

}  // namespace dl
