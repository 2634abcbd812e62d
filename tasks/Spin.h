#pragma once
// Turns an object about the vertical axis, so pickups catch the eye. Presentation only.
#include "engine/Component.h"

namespace dl {

class Transform;

class Spin : public Component {
public:
    float degreesPerSecond = 120;
    // Also bobs up and down by this much, so a pickup reads as something to take.
    float bob = 0.12f;

    void OnEnable() override;
    void Update() override;
    void MakePose() override;

private:
    float angle_ = 0;
    float phase_ = 0;
    float posedAngle_ = 0, posedPhase_ = 0;
    float baseY_ = 0;
    bool hasBase_ = false;
    const Transform* camera_ = nullptr;
    bool looked_ = false;  // for the camera, once
};

}  // namespace dl
