#include "content/Spin.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/World.h"
#include "track/Sight.h"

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
    if (!looked_) {
        looked_ = true;
        sight_ = Sight::On(world().FindWithTag("MainCamera"));
    }
    Transform& t = transform();
    // Out of sight the pose is not written: it is made from the angle and the phase alone, which go
    // on, so the pickup comes into view as it would have.
    const Transform& pickup = t.parent() ? *t.parent() : t;
    if (sight_ && !sight_->MaySee(pickup.position().z, 2)) return;
    Vector3 p = t.localPosition();
    t.SetLocalPosition({p.x, baseY_ + bob * std::sin(phase_), p.z});
    t.SetLocalRotation(Quaternion::AngleAxis(angle_, {0, 1, 0}));  // Euler(0, angle, 0), one axis
}

}  // namespace dl
