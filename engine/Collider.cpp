#include "engine/Collider.h"

#include <cmath>
#include <cstring>

#include "engine/World.h"

namespace dl {

void Collider::Awake() { world().RegisterCollider(this); }
void Collider::OnEnable() { world().SetColliderActive(this, true); }
void Collider::OnDisable() { world().SetColliderActive(this, false); }
void Collider::OnDestroy() { world().UnregisterCollider(this); }

void Collider::Refresh() const {
    const Transform& t = transform();
    const uint32_t stamp = t.worldStamp();
    if (kept_ && stamp == stamp_ && std::memcmp(&keptCenter_, &center, sizeof center) == 0 &&
        std::memcmp(&keptSize_, &size, sizeof size) == 0)
        return;
    boxCenter_ = t.TransformPoint(center);
    const Vector3 s = t.lossyScale();
    boxSize_ = {std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)};
    keptCenter_ = center;
    keptSize_ = size;
    stamp_ = stamp;
    kept_ = true;
}

Vector3 Collider::worldCenter() const {
    Refresh();
    return boxCenter_;
}

Vector3 Collider::worldSize() const {
    Refresh();
    return boxSize_;
}

bool Collider::Overlaps(const Collider& o) const {
    Vector3 a = worldCenter(), b = o.worldCenter();
    Vector3 sa = worldSize(), sb = o.worldSize();
    return std::fabs(a.x - b.x) * 2 < sa.x + sb.x && std::fabs(a.y - b.y) * 2 < sa.y + sb.y &&
           std::fabs(a.z - b.z) * 2 < sa.z + sb.z;
}

}  // namespace dl
