#include "run/NearFade.h"

#include "engine/Math.h"
#include "engine/World.h"

namespace dl {

namespace {
// How far a monster's parts reach from its root along the corridor, with room to spare.
constexpr float kReach = 8;
}  // namespace

void NearFade::Find() {
    // The pools are filled in the scene's start-up, so the first frame sees every monster copy.
    found_ = true;
    for (const auto& o : world().objects()) {
        GameObject& go = *o;
        if (go.transform().parent() || !(go.CompareTag("Ghost") || go.CompareTag("FadeEnemy"))) continue;
        scratch_.clear();
        go.GetComponentsInChildren(scratch_, true);
        bodies_.push_back({&go, parts_.size(), scratch_.size(), 0, false, 0});
        for (MeshRenderer* r : scratch_) parts_.push_back({r, r->color.a});
    }
}

float NearFade::AlphaAt(float depth) const {
    if (depth >= distance) return 1;
    if (depth <= gone) return 0;
    return (depth - gone) / (distance - gone);
}

void NearFade::Update() {
    if (!found_) Find();
    const Vector3 eye = transform().position();
    for (Body& b : bodies_) {
        if (!b.root->activeInHierarchy()) {
            b.seen = false;
            continue;
        }
        const float depth = b.root->transform().position().z - eye.z;
        if (b.seen && b.depth > 0 && depth <= 0) ++passed_;
        b.depth = depth;
        b.seen = true;
        // Far ahead or well behind, no part of a body can be within the fade: settle them once and
        // skip the walk up every part's hierarchy, frame after frame.
        const int settle = b.root == exempt ? 0 : depth > distance + kReach ? 1 : depth < gone - kReach ? -1 : 0;
        if (settle != 0 && settle == b.settled) continue;
        b.settled = settle;
        if (settle != 0) {
            for (size_t i = b.first; i < b.first + b.count; ++i)
                parts_[i].renderer->color.a = settle > 0 ? parts_[i].alpha : 0;
            continue;
        }
        for (size_t i = b.first; i < b.first + b.count; ++i) {
            Part& p = parts_[i];
            const Vector3 at = p.renderer->transform().TransformPoint(p.renderer->offset);
            const float a = b.root == exempt ? p.alpha : p.alpha * AlphaAt(at.z - eye.z);
            if (p.renderer->color.a != a) p.renderer->color.a = a;
        }
    }
}

}  // namespace dl
