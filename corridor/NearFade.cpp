#include "corridor/NearFade.h"

#include <algorithm>
#include <cmath>

#include "corridor/FadeBody.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace dl {

namespace {
// How far a monster's parts reach from its root along the corridor, with room to spare, for a
// monster whose model does not say.
constexpr float kReach = 8;

// How far a unit along each of the root's axes goes along the corridor once turned by q, as the
// turn of a vector works it out (which holds for a rotation off unit length too).
Vector3 AlongCorridor(Quaternion q) {
    return {std::fabs(2 * (q.x * q.z - q.w * q.y)), std::fabs(2 * (q.y * q.z + q.w * q.x)),
            std::fabs(1 - 2 * (q.x * q.x + q.y * q.y))};
}

// The tighter of a reach by length and one by axes turned along the corridor, with room for
// rounding.
float Along(Vector3 row, Vector3 axes, float reach) {
    return std::min(reach, (row.x * axes.x + row.y * axes.y + row.z * axes.z) * 1.01f + 1e-3f);
}
}  // namespace

void NearFade::Find() {
    // The pools are filled in the scene's start-up, so the first frame sees every monster copy.
    found_ = true;
    for (const auto& o : world().objects()) {
        GameObject& go = *o;
        if (go.transform().parent() || !(go.CompareTag("Ghost") || go.CompareTag("FadeEnemy"))) continue;
        scratch_.clear();
        go.GetComponentsInChildren(scratch_, true);
        const FadeBody* marker = go.GetComponent<FadeBody>();
        const bool marked = marker != nullptr;
        const bool listed = !marked || go.activeInHierarchy();
        const float reach = marked && marker->reach >= 0 ? marker->reach : kReach;
        Component* pose = marked ? marker->pose : nullptr;
        const bool eachPart = marked && marker->partReach.size() == scratch_.size();
        const bool axes = eachPart && marker->partAxes.size() == scratch_.size();
        Vector3 most = axes ? Vector3{} : Vector3{reach, reach, reach};
        for (size_t i = 0; axes && i < scratch_.size(); ++i) {
            const Vector3 a = marker->partAxes[i];
            most = {std::max(most.x, a.x), std::max(most.y, a.y), std::max(most.z, a.z)};
        }
        bodies_.push_back(
            {&go, pose, parts_.size(), scratch_.size(), 0, reach, most, false, 0, marked, listed});
        for (size_t i = 0; i < scratch_.size(); ++i) {
            const float r = eachPart ? marker->partReach[i] : reach;
            parts_.push_back(
                {scratch_[i], scratch_[i]->color.a, r, axes ? marker->partAxes[i] : Vector3{r, r, r}});
        }
    }
    live_.reserve(bodies_.size());
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i].listed) live_.push_back(i);
}

void NearFade::Woke(const GameObject& root) {
    if (!found_) return;  // the first look finds it
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body& b = bodies_[i];
        if (b.root != &root || b.listed) continue;
        b.listed = true;
        live_.push_back(i);
        return;
    }
}

int NearFade::Settle(const Body& b, float depth, float reach) const {
    return b.root == exempt ? 0 : depth > distance + reach ? 1 : depth < gone - reach ? -1 : 0;
}

float NearFade::AlphaAt(float depth) const {
    if (depth >= distance) return 1;
    if (depth <= gone) return 0;
    return (depth - gone) / (distance - gone);
}

void NearFade::Update() {
    if (!found_) Find();
    const Vector3 eye = transform().position();
    for (size_t k = live_.size(); k-- > 0;) {  // from the back, so a body put away can be swapped out
        Body& b = bodies_[live_[k]];
        if (!b.root->activeInHierarchy()) {
            b.seen = false;
            if (b.marked) {  // put away: it says when it comes out again
                b.listed = false;
                live_[k] = live_.back();
                live_.pop_back();
            }
            continue;
        }
        const float depth = b.root->transform().position().z - eye.z;
        if (b.seen && b.depth > 0 && depth <= 0) ++passed_;
        b.depth = depth;
        b.seen = true;
        // Far ahead or well behind, no part of a body can be within the fade: settle them once and
        // skip the walk up every part's hierarchy, frame after frame.
        // Near enough by length, the root's turn tells how far each axis reaches along the corridor.
        int settle = Settle(b, depth, b.reach);
        Vector3 row;
        if (settle == 0 && b.root != exempt) {
            row = AlongCorridor(b.root->transform().rotation());
            settle = Settle(b, depth, Along(row, b.axes, b.reach));
        }
        if (settle != 0 && settle == b.settled) continue;
        b.settled = settle;
        if (settle != 0) {
            for (size_t i = b.first; i < b.first + b.count; ++i)
                parts_[i].renderer->color.a = settle > 0 ? parts_[i].alpha : 0;
            continue;
        }
        // Part by part, as for the whole body: only a part that may be within the fade is looked at
        // where it is drawn, its pose made now if it waits for the picture.
        bool posed = false;
        for (size_t i = b.first; i < b.first + b.count; ++i) {
            Part& p = parts_[i];
            const float reach = b.root == exempt ? p.reach : Along(row, p.axes, p.reach);
            const bool whole = b.root == exempt || depth > distance + reach;
            float a = whole ? p.alpha : 0;
            if (!whole && depth >= gone - reach) {
                if (!posed) {
                    posed = true;
                    if (b.pose)
                        b.pose->PoseNow();
                    else
                        world().PoseForDrawing();
                }
                const Vector3 at = p.renderer->transform().TransformPoint(p.renderer->offset);
                a = p.alpha * AlphaAt(at.z - eye.z);
            }
            if (p.renderer->color.a != a) p.renderer->color.a = a;
        }
    }
}

}  // namespace dl
