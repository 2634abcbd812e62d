/*
 * Draws one of four forms on each enable and moves by a velocity that is zero except in form 3,
 * retiring 20 units behind the camera.
 */
#include "monsters/nun/Nun.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Nun::Awake() {
    animator = GetComponent<Animator>();
}

void Nun::OnEnable() {
    type = world().random().Range(0, 4);
    animator->SetInteger("type", type);
    backVector = type == 3 ? Vector3{0, 0, -2} : Vector3{0, 0, 0};
    Stand(180);
}

void Nun::Update() {
    Move(backVector);
    if (transform().position().z < runner().camPos.z - 20) Retire();
}

}  // namespace dl
