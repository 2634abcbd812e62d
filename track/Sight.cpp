/*
 * Caches the camera's world position together with the local transforms along its parent chain, so
 * position() recomputes only when Unmoved finds a difference; MaySee measures against that
 * position.
 */
#include "track/Sight.h"

#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace dl {

Sight* Sight::On(const GameObject* camera) {
    return camera ? camera->GetComponent<Sight>() : nullptr;
}

Vector3 Sight::PlaceOf(Sight* sight, const Transform& camera) {
    return sight && &sight->transform() == &camera ? sight->position() : camera.position();
}

bool Sight::Unmoved() const {
    if (links_ == 0) return false;
    const Transform* t = &transform();
    for (size_t i = 0; i < links_; ++i, t = t->parent()) {
        const Link& l = chain_[i];
        if (t != l.t || !(t->localPosition() == l.position) || !(t->localRotation() == l.rotation) ||
            !(t->localScale() == l.scale))
            return false;
    }
    // Ending on null shows that no parent was added above the last kept link.
    return t == nullptr;
}

Vector3 Sight::position() {
    if (Unmoved()) return place_;
    place_ = transform().position();
    // Cleared before refilling, so the too-deep return below cannot leave an old count over
    // overwritten links.
    links_ = 0;
    size_t n = 0;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (n == chain_.size()) return place_;  // too deep to keep: worked out at every ask
        chain_[n++] = {t, t->localPosition(), t->localRotation(), t->localScale()};
    }
    links_ = n;
    return place_;
}

}  // namespace dl

namespace dl {

bool Sight::MaySee(float z, float reach) {
    const float ahead = z - position().z;
    // With the camera at z 100 and reach 5, z 94 gives -6 and is rejected, while 95 still passes.
    if (ahead < -reach) return false;
    const RenderSettings& rs = world().renderSettings();
    return !rs.fog || ahead - reach <= rs.fogEnd;
}

}  // namespace dl
