#pragma once
// Keeps the corridor's three lanes in view in any window shape: in a narrow window the camera's
// vertical field of view widens until the horizontal one reaches a floor. Presentation only.
#include "engine/Camera.h"
#include "engine/Component.h"

namespace dl {

class ViewFit : public Component {
public:
    Camera* camera = nullptr;
    float verticalDegrees = 70;       // as authored, for wide windows
    float minHorizontalDegrees = 62;  // never narrower than this across

    void Start() override { Update(); }
    void Update() override;

private:
    int width_ = 0, height_ = 0;
};

}  // namespace dl
