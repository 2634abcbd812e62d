#pragma once
// Swings the two leaves of a track door while its animator plays the opening clip. Presentation only:
// the door's rules live in Door and its animator.
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace dl {

class DoorLeaves : public Component {
public:
    Animator* door = nullptr;
    GameObject* left = nullptr;   // hinged at its own origin on the left wall, opens away from the runner
    GameObject* right = nullptr;  // hinged on the right wall
    int openState = 1;            // the animator state that opens the door
    float swingSeconds = 0.5f;    // from closed to fully open, from the start of the opening clip
    float openDegrees = 100;

    void OnEnable() override;
    void Update() override;

private:
    void Apply(float open);
    float shown_ = -1;
};

}  // namespace dl
