#include "props/Hands.h"

#include "corridor/Runner.h"
#include "engine/GameObject.h"

namespace dl {

void Hands::Start() {
    animator = GetComponent<Animator>();
}

void Hands::Update() {
    if (!Runner::Instance) return;  // a tile shown with no run around it
    animator->speed = Runner::Instance->forwardSpeed / 4.77f;
}

}  // namespace dl
