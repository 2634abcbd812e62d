/*
 * Ties the animator's speed to the runner's: a forwardSpeed of 4.77 gives 1.
 */
#include "monsters/Hands.h"

#include "track/Runner.h"

namespace dl {

void Hands::Start() {
    animator = GetComponent<Animator>();
}

void Hands::Update() {
    animator->speed = Runner::Instance->forwardSpeed / 4.77f;
}

}  // namespace dl
