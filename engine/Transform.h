#pragma once
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace dl {

class GameObject;

// Position and rotation relative to the parent; world values are derived on demand.
class Transform {
public:
    explicit Transform(GameObject& go) : go_(go) {}

    GameObject& gameObject() const { return go_; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Transform* parent() const { return parent_; }
    // Keeps the local values: a child is authored relative to its parent.
    void SetParent(Transform* p);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by object name.
    Transform* Find(std::string_view name) const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    void Translate(Vector3 d) { SetPosition(position() + d); }
    // Turns +z towards the target.
    void LookAt(Vector3 target, Vector3 up = {0, 1, 0});
    Vector3 lossyScale() const;

private:
    friend class GameObject;
    friend class World;
    GameObject& go_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace dl
