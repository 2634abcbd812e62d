/*
 * Passes a component's requests on to its world, which keeps the lists of updates and poses; the
 * pointers used here are set when the component is attached.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

const std::string& Component::name() const {
    return go_->name;
}

void Component::Update() {
    world_->LeaveUpdates(*this);
}

void Component::SkipUpdatesUntilEnabled() {
    world_->updaters_.Remove(stepOrder_);
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Until then only the flag changes, and the world is not told.
    if (!go_->activeInHierarchy() || !awoken_) return;
    if (on)
        go_->world().EnableComponent(*this);
    else
        go_->world().DisableComponent(*this);
}

void Component::StartCoroutine(Routine r) {
    go_->world().StartRoutine(*this, std::move(r));
}

void Component::StopAllCoroutines() {
    go_->world().StopRoutines(*this);
}

void Component::ListPose() {
    poseListed_ = true;
    world_->poses_.push_back(this);
}

}  // namespace dl
