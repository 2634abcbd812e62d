#pragma once
// A figure that turns, upright, to watch the camera; one of three poses, drawn once in its life.
#include <cstdint>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Transform.h"

namespace dl {

class Lookup : public Component {
public:
    Transform* cameraT = nullptr;
    Animator* anim = nullptr;
    int32_t type = 0;

    void Start() override;
    void Update() override;
    void MakePose() override;

private:
    Vector3 toward_;  // from the figure to the camera, when last turned
};

}  // namespace dl
