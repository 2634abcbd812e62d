/*
 * Each enable draws a gait for the animator that Awake found; updates then advance it until diff
 * drops below -20.
 */
#include "monsters/wendigo/Wendigo.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Wendigo::Awake() {
    animator = GetComponentInChildren<Animator>(true);
}

void Wendigo::OnEnable() {
    type = world().random().Range(0, 2);
    animator->SetInteger("type", type);
    Stand(0);
}

void Wendigo::Update() {
    diff = DistanceAhead();
    Advance(8);
    if (diff < -20) Retire();
}

}  // namespace dl
