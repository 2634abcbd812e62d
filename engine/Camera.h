#pragma once
// The view the front end draws; the main camera is the one tagged "MainCamera".
#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class Camera : public Component {
public:
    Camera() { runsUpdate_ = false; }
    Color backgroundColor{0, 0, 0, 1};
    float fieldOfView = 60;
    float nearClip = 0.1f, farClip = 120;
};

}  // namespace dl
