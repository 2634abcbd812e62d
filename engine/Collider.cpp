#include "engine/Collider.h"

#include <cmath>

#include "engine/World.h"

namespace dl {

void Collider::Awake() { world().RegisterCollider(this); }
void Collider::OnDestroy() { world().UnregisterCollider(this); }

Vector3 Collider::worldCenter() const { return transform().TransformPoint(center); }

Vector3 Collider::worldSize() const {
    Vector3 s = transform().lossyScale();
    return {std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)};
}

bool Collider::Overlaps(const Collider& o) const {
    Vector3 a = worldCenter(), b = o.worldCenter();
    Vector3 sa = worldSize(), sb = o.worldSize();
    return std::fabs(a.x - b.x) * 2 < sa.x + sb.x && std::fabs(a.y - b.y) * 2 < sa.y + sb.y &&
           std::fabs(a.z - b.z) * 2 < sa.z + sb.z;
}

}  // namespace dl
