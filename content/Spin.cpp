#include "content/Spin.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/World.h"

namespace dl {

void Spin::OnEnable() {
    if (!hasBase_) {
        baseY_ = transform().localPosition().y;
        hasBase_ = true;
    }
    angle_ = 0;
    phase_ = 0;
}

void Spin::Update() {
    float dt = world().time().deltaTime;
    angle_ = std::fmod(angle_ + degreesPerSecond * dt, 360.0f);
    phase_ = std::fmod(phase_ + dt * 3.0f, 2 * Mathf::PI);
    Transform& t = transform();
    Vector3 p = t.localPosition();
    t.SetLocalPosition({p.x, baseY_ + bob * std::sin(phase_), p.z});
    t.SetLocalRotation(Quaternion::Euler(0, angle_, 0));
}

}  // namespace dl
