#pragma once
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace dl {

class GameObject;

// Position and rotation relative to the parent. World values are derived on first read and kept
// until this transform or one above it changes, so reads within a frame cost a load; they are the
// very floats a walk up the hierarchy gives.
class Transform {
public:
    explicit Transform(GameObject& go) : go_(go) {}

    GameObject& gameObject() const { return go_; }

    // Inline when kept: most reads in a frame find them so, and many want one lane. A root's are its
    // own, the very floats a walk up from it gives, with nothing to keep.
    Vector3 position() const {
        return (kept_ & kPosition) ? worldPosition_ : parent_ ? FindPosition() : localPosition_.v;
    }
    // A root's position is its local one: no call for it.
    void SetPosition(Vector3 p) {
        if (parent_)
            SetPositionUnder(p);
        else
            SetLocalPosition(p);
    }
    Quaternion rotation() const {
        return (kept_ & kRotation) ? worldRotation_ : parent_ ? FindRotation() : localRotation_;
    }
    // Inline: out of line, g++ puts the argument together through memory and stalls on it.
    void SetRotation(Quaternion q) { SetLocalRotation(parent_ ? Inverse(parent_->rotation()) * q : q); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

    Vector3 localPosition() const { return localPosition_.v; }
    void SetLocalPosition(Vector3 p) { Assign(localPosition_.v, p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { Assign(localRotation_, q); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_.v; }
    void SetLocalScale(Vector3 s) { Assign(localScale_.v, s); }

    Transform* parent() const { return parent_; }
    // Keeps the local values: a child is authored relative to its parent.
    void SetParent(Transform* p);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by object name.
    Transform* Find(std::string_view name) const;

    // The last point asked for is kept: callers ask for the same one (a box centre, a part's
    // offset) frame after frame.
    Vector3 TransformPoint(Vector3 local) const;
    // The same point, neither looked up in nor kept as the last one: for a caller that asks once
    // after every move, when the kept one is always gone.
    Vector3 CarryPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    void Translate(Vector3 d) { SetPosition(position() + d); }
    // Turns +z towards the target.
    void LookAt(Vector3 target, Vector3 up = {0, 1, 0});
    Vector3 lossyScale() const;

    // Changes whenever the world placement may have changed; values derived from it elsewhere stay
    // good while it reads the same.
    uint32_t worldStamp() const {
        Keep(kStamp);
        return stamp_;
    }
    // Whether the stamp still reads as it did when it was read: the same as worldStamp() == stamp,
    // without marking anything. A stamp that was read is held until the next change, which also
    // moves it on.
    bool StampStill(uint32_t stamp) const { return (kept_ & kStamp) && stamp_ == stamp; }

private:
    friend class GameObject;
    friend class World;
    enum : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kPoint = 8, kStamp = 16 };

    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // A local point carried up to the world through t and every transform above it.
    static Vector3 Carry(const Transform* t, Vector3 local);
    Vector3 FindPosition() const;
    void SetPositionUnder(Vector3 p);
    Quaternion FindRotation() const;
    // Bitwise, so that a zero changing sign counts as a change; lane by lane, which keeps the value
    // in registers.
    static bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
    void Assign(Vector3& field, Vector3 v) {
        if (Same(field.x, v.x) && Same(field.y, v.y) && Same(field.z, v.z)) return;
        field = v;
        Moved();
    }
    void Assign(Quaternion& field, Quaternion q) {
        if (Same(field.x, q.x) && Same(field.y, q.y) && Same(field.z, q.z) && Same(field.w, q.w)) return;
        field = q;
        Moved();
    }
    void Moved() {
        if (kept_ || keptBelow_) Forget();
    }
    void Forget();
    // Marks a derived value as held, and tells the chain above that something below holds one.
    void Keep(uint8_t what) const {
        // Held already: the chain above was marked then, and is cleared only together with it.
        if ((kept_ & what) == what) return;
        kept_ |= what;
        for (const Transform* p = parent_; p && !p->keptBelow_; p = p->parent_) p->keptBelow_ = true;
    }

    GameObject& go_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // A zero after each, so that the walk up the hierarchy reads it as four lanes in one load.
    struct Padded {
        Vector3 v;
        float zero = 0;
    };
    Padded localPosition_;
    Quaternion localRotation_;
    Padded localScale_{{1, 1, 1}};

    // Held only while the kept_ bit says so. Whatever holds a value has keptBelow_ set on every
    // transform above it, so a change walks down only as far as there is something to drop.
    mutable Vector3 worldPosition_, worldScale_, pointIn_, pointOut_;
    mutable Quaternion worldRotation_;
    mutable uint32_t stamp_ = 0;
    mutable uint8_t kept_ = 0;
    mutable bool keptBelow_ = false;
};

}  // namespace dl
