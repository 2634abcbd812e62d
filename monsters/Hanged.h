#pragma once
// A hanging figure that swings and sways, and is put away once it is behind the camera.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace dl {

class Sight;

class Hanged : public Component {
public:
    Transform* cameraTransform = nullptr;

    void Start() override;
    void Update() override;
    void SelfDestruct();

private:
    Sight* sight_ = nullptr;  // the camera's, when it has one
};

}  // namespace dl
