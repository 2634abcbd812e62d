/*
 * Stands with zero velocity until SetSpeed gives it one; if atack was drawn, it asks for a strike
 * once the gap is below forwardSpeed, 9 units at speed 9.
 */
#include "monsters/sarancha/Sarancha.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Sarancha::Awake() {
    animator = GetComponent<Animator>();
}

void Sarancha::OnEnable() {
    atack = world().random().Range(0, 2) == 1;
    backVector = {0, 0, 0};
    Stand(180);
}

void Sarancha::Update() {
    diff = DistanceAhead();
    StrikeOrMove(diff < runner().forwardSpeed && atack, animator, backVector);
    if (diff < -20) Retire();
}

void Sarancha::SetSpeed(float a) {
    backVector = {0, 0, a};
}

}  // namespace dl
