#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace dl {

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

void Transform::SetRotation(Quaternion q) {
    localRotation_ = parent_ ? Inverse(parent_->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    if (parent_) {
        Vector3 p = parent_->lossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    Vector3 inParent = localPosition_ + localRotation_ * scaled;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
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
