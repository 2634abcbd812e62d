/*
 * An object holds one transform, a list of components and the flags that say whether it is active.
 * AddComponent builds a component and passes it to Attach, which takes ownership and links it to
 * the object. Lookups go through the list in order of attachment, and the forms for children
 * recurse through the transform's children.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace dl {

class World;

// A named, tagged object of a scene. Owned by the world; nobody else deletes it.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Takes effect at once: enable and disable steps run inside this call.
    void SetActive(bool on);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, which leaves c empty.
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        // The dynamic_cast also matches classes derived from T, so asking for a base class gives
        // the first component of that family, or null when there is none.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        // Matches are appended and out is never cleared, which lets the recursive form gather a
        // whole subtree in one vector.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // This returns before the children are looked at, so an inactive object hides its whole
        // subtree.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (auto* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (Transform* ch : transform_.children())
            ch->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A child object, authored relative to this one.
    GameObject& AddChild(std::string childName);

    // A negative serial marks an object that outlives a scene load.
    bool survivesLoad() const { return sceneSerial_ < 0; }
    bool pendingDestroy() const { return pendingDestroy_; }

private:
    friend class Transform;
    friend class World;
    void Attach(std::unique_ptr<Component> c);
    void RefreshHierarchyActive();

    World& world_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // The object's own switch, kept apart from the effective state below so that it survives while
    // a parent is inactive.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    long sceneSerial_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    // Attach sets go_ after the component is constructed, so a component's constructor cannot use
    // this.
    return go_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return go_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace dl
