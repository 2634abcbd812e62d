#include "engine/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/GameObject.h"

namespace dl {

namespace {

using Lanes = float __attribute__((vector_size(16)));
static_assert(sizeof(Quaternion) == sizeof(Lanes));

// x, y, z in the first three lanes; the fourth is never read.
Lanes Load(Vector3 v) {
    return Lanes{v.x, v.y, v.z, 0};
}
Lanes YZX(Lanes v) {
    return __builtin_shufflevector(v, v, 1, 2, 0, 3);
}
Lanes ZXY(Lanes v) {
    return __builtin_shufflevector(v, v, 2, 0, 1, 3);
}

}  // namespace

// A local point carried up to the world, one parent at a time: the order of the float operations is
// what makes every run play the same. Each lane does what the scalar turn of a vector does to its
// axis, operation for operation, so the floats are the same to the bit; only a lane at a time
// fewer instructions. The position and the scale are read with their zero as a fourth lane.
[[gnu::always_inline]] inline Vector3 Transform::Carry(const Transform* t, Vector3 local) {
    static_assert(sizeof(Padded) == sizeof(Lanes));
    Lanes v = Load(local);
    for (; t; t = t->parent_) {
        Lanes u, scale, position;  // u: x, y, z and w, read as one
        std::memcpy(&u, &t->localRotation_, sizeof u);
        std::memcpy(&scale, &t->localScale_, sizeof scale);
        std::memcpy(&position, &t->localPosition_, sizeof position);
        const Lanes w = __builtin_shufflevector(u, u, 3, 3, 3, 3), uYZX = YZX(u), uZXY = ZXY(u);
        const Lanes scaled = v * scale;
        // As Quaternion * Vector3: v + t w + u x t, with t = 2 (u x v).
        const Lanes turn = (uYZX * ZXY(scaled) - uZXY * YZX(scaled)) * 2.0f;
        const Lanes turned = (scaled + turn * w) + (uYZX * ZXY(turn) - uZXY * YZX(turn));
        v = position + turned;
    }
    // Put together in registers: g++ would otherwise store the lanes one by one and read the
    // first two back as a pair, which stalls on the stores.
    using Pair = float __attribute__((vector_size(8)));
    const Pair xy = __builtin_shufflevector(v, v, 0, 1);
    Vector3 r;
    std::memcpy(static_cast<void*>(&r), &xy, sizeof xy);
    r.z = v[2];
    return r;
}

void Transform::Forget() {
    if (kept_) {
        kept_ = 0;
        ++stamp_;
    }
    if (keptBelow_) {
        keptBelow_ = false;
        for (Transform* c : children_) c->Forget();
    }
}

// Misses hand back what they worked out rather than reading it back from the keeping: a read of
// what was stored a moment ago, as one piece, waits for the stores to land.
Vector3 Transform::FindPosition() const {
    const Vector3 p = Carry(parent_, localPosition_.v);
    worldPosition_ = p;
    Keep(kPosition);
    return p;
}

void Transform::SetPositionUnder(Vector3 p) {
    SetLocalPosition(parent_->InverseTransformPoint(p));
}

Quaternion Transform::FindRotation() const {
    const Quaternion q = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    worldRotation_ = q;
    Keep(kRotation);
    return q;
}

Vector3 Transform::lossyScale() const {
    // A root's scale is its own: nothing to keep.
    if (!parent_) return localScale_.v;
    if (!(kept_ & kScale)) {
        const Vector3 s = localScale_.v, p = parent_->lossyScale();
        worldScale_ = {s.x * p.x, s.y * p.y, s.z * p.z};
        Keep(kScale);
    }
    return worldScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    if ((kept_ & kPoint) && Same(pointIn_.x, local.x) && Same(pointIn_.y, local.y) &&
        Same(pointIn_.z, local.z))
        return pointOut_;
    const Vector3 p = Carry(this, local);
    pointIn_ = local;
    pointOut_ = p;
    Keep(kPoint);
    return p;
}

Vector3 Transform::CarryPoint(Vector3 local) const {
    return Carry(this, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = Inverse(localRotation_) * (inParent - localPosition_.v);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, localScale_.v.x), div(v.y, localScale_.v.y), div(v.z, localScale_.v.z)};
}

void Transform::SetParent(Transform* p) {
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    Forget();
    parent_ = p;
    if (p) p->children_.push_back(this);
    go_.RefreshHierarchyActive();
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->gameObject().name == name) return c;
    return nullptr;
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - position();
    if (d.magnitude() < 1e-6f) return;
    SetRotation(Quaternion::LookRotation(d, up));
}

}  // namespace dl
