#include "tasks/Spin.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace dl {

namespace {

// fmod(a, m) for a step that may carry a just past m, without the division loop: below 2m the
// remainder a - m is exact, so the value is the same to the last bit.
float Wrap(float a, float m) {
    if (a >= 0 && a < m) return a;
    if (a >= m && a < 2 * m) return a - m;
    return std::fmod(a, m);
}

// Out of the camera's sight: wholly behind it, or past the end of the fog, where everything is drawn
// in the fog's colour.
constexpr float kReach = 2;

}  // namespace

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
    angle_ = Wrap(angle_ + degreesPerSecond * dt, 360.0f);
    phase_ = Wrap(phase_ + dt * 3.0f, 2 * Mathf::PI);
    if (!looked_) {
        looked_ = true;
        if (const GameObject* cam = world().FindWithTag("MainCamera")) camera_ = &cam->transform();
    }
    Transform& t = transform();
    // The pose is made from the angle and the phase alone, which go on: one out of sight is not
    // written, and the pickup comes into view as it would have. One in sight is drawn with this
    // frame's angle and phase.
    if (camera_) {
        const Transform& pickup = t.parent() ? *t.parent() : t;
        const float ahead = pickup.localPosition().z - camera_->position().z;
        const RenderSettings& rs = world().renderSettings();
        if (!pickup.parent() && (ahead < -kReach || (rs.fog && ahead - kReach > rs.fogEnd))) return;
    }
    posedAngle_ = angle_;
    posedPhase_ = phase_;
    PoseLater();
}

void Spin::MakePose() {
    Transform& t = transform();
    Vector3 p = t.localPosition();
    t.SetLocalPosition({p.x, baseY_ + bob * std::sin(posedPhase_), p.z});
    t.SetLocalRotation(Quaternion::AngleAxis(posedAngle_, {0, 1, 0}));  // Euler(0, angle, 0), one axis
}

}  // namespace dl
