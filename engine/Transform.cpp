#include "engine/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/GameObject.h"

namespace dl {

namespace {

// A local point carried up to the world, one parent at a time: the order of the float operations is
// what makes every run play the same.
[[gnu::always_inline]] inline Vector3 Carry(const Transform* t, Vector3 v) {
    for (; t; t = t->parent()) {
        const Vector3 s = t->localScale();
        const Vector3 scaled{v.x * s.x, v.y * s.y, v.z * s.z};
        v = t->localPosition() + t->localRotation() * scaled;
    }
    // Put together in registers: g++ would otherwise store the lanes one by one and read the
    // first two back as a pair, which stalls on the stores.
    using Pair = float __attribute__((vector_size(8)));
    const Pair xy = {v.x, v.y};
    Vector3 r;
    std::memcpy(static_cast<void*>(&r), &xy, sizeof xy);
    r.z = v.z;
    return r;
}

}  // namespace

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
    const Vector3 p = Carry(parent_, localPosition_);
    worldPosition_ = p;
    Keep(kPosition);
    return p;
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    if (!(kept_ & kRotation)) {
        worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        Keep(kRotation);
    }
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    if (!(kept_ & kScale)) {
        Vector3 s = localScale_;
        if (parent_) {
            Vector3 p = parent_->lossyScale();
            s = {s.x * p.x, s.y * p.y, s.z * p.z};
        }
        worldScale_ = s;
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

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = Inverse(localRotation_) * (inParent - localPosition_);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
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
