#pragma once
// A hanging figure that swings and sways, and is put away once it is behind the camera.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace dl {

class Hanged : public Component {
public:
    Transform* cameraTransform = nullptr;

    void Start() override;
    void Update() override;
    void SelfDestruct();
};

}  // namespace dl
