#include "engine/Collider.h"

#include <cmath>

#include "engine/World.h"

namespace dl {

void Collider::Awake() {
    world().RegisterCollider(this);
}
void Collider::OnEnable() {
    world().SetColliderActive(this, true);
}
void Collider::OnDisable() {
    world().SetColliderActive(this, false);
}
void Collider::OnDestroy() {
    world().UnregisterCollider(this);
}

const Collider::Box& Collider::worldBox() const {
    return Kept() ? box_ : Refresh();
}

const Collider::Box& Collider::Refresh() const {
    const Transform& t = transform();
    const uint32_t stamp = t.worldStamp();
    // Worked out again only once the object has moved (or the box changed), so nothing kept
    // by the transform from before would serve.
    box_.center = t.CarryPoint(center);
    const Vector3 s = t.lossyScale();
    box_.size = {std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)};
    keptCenter_ = center;
    keptSize_ = size;
    stamp_ = stamp;
    kept_ = true;
    return box_;
}

bool Collider::FarAlong(const Box& o) const {
    const Transform& t = transform();
    if (t.parent()) return false;
    // The box lies within its turned centre offset plus its half diagonal of the object's position.
    // A turn by q = (u, w) stretches a vector by at most 1 + 2|w||u| + 2|u|^2, which holds for a
    // rotation off unit length too; lengths are bounded by the sums of their parts.
    const Vector3 s = t.localScale(), p = t.localPosition();
    const Quaternion q = t.localRotation();
    const float u = std::fabs(q.x) + std::fabs(q.y) + std::fabs(q.z);
    const float stretch = 1 + 2 * (std::fabs(q.w) * u + u * u);
    const float offset = std::fabs(center.x * s.x) + std::fabs(center.y * s.y) + std::fabs(center.z * s.z);
    const float half = 0.5f * (std::fabs(size.x * s.x) + std::fabs(size.y * s.y) + std::fabs(size.z * s.z));
    // With room for rounding.
    return std::fabs(p.z - o.center.z) > (stretch * offset + half + 0.5f * o.size.z) * 1.01f + 1e-3f;
}

}  // namespace dl
