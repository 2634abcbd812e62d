/*
 * Ties an object to its world: activity changes, new components and children all go through it,
 * while the object itself owns its components.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

namespace dl {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshHierarchyActive();
}

// The world is called only when the effective state differs, so switching a child under an
// inactive parent changes just its own flag.
void GameObject::RefreshHierarchyActive() {
    Transform* p = transform_.parent();
    bool shouldBe = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (shouldBe == activeInHierarchy_) return;
    if (shouldBe)
        world_.Activate(*this);
    else
        world_.Deactivate(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->go_ = this;
    c->transform_ = &transform_;
    c->world_ = &world_;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_.AttachComponent(*this, ref);
}

GameObject& GameObject::AddChild(std::string childName) {
    return world_.CreateObject(std::move(childName), &transform_);
}

}  // namespace dl
