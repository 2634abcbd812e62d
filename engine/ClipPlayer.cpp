/*
 * Moves the parts of a model according to its animator's state, clip time and, where a track asks
 * for it, type. Part and Add fill the two lists first, as tracks refer to parts by index. Each
 * Update then only records the moment to pose and asks for the pose through PoseLater; MakePose
 * later builds it from that record alone, as offsets on the pose each part was registered with.
 * Reach and ReachAxes bound the motion from the same lists, so they cover just the tracks added so
 * far.
 */
#include "engine/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

// The transform is read at the first call for a part and becomes its rest pose; a later call
// returns the same index and leaves that pose alone.
int ClipPlayer::Part(GameObject& part) {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].go == &part) return static_cast<int>(i);
    const Transform& t = part.transform();
    parts_.push_back(
        {&part, t.localPosition(), t.localRotation(), t.localScale(), {}, {}, 0, {}, {}, 0, false});
    return static_cast<int>(parts_.size()) - 1;
}

void ClipPlayer::Add(int part, int state, Channel ch, Wave w, float amp, float period, float phase,
                     int type) {
    tracks_.push_back({part, state, type, ch, w, amp, period, phase});
    typed_ = typed_ || type != kAnyType;
}

namespace {

// Euler angles as a rotation; most parts turn about one axis, which takes one half-angle instead of
// three and no products.
Quaternion Turn(Vector3 e) {
    const int axes = (e.x != 0) + (e.y != 0) + (e.z != 0);
    // No turn at all also goes this way. With one axis the sum below is simply that axis's angle:
    // (0, 90, 0) gives a half-angle of 45 degrees, so y and w are both about 0.707.
    if (axes != 1) return Quaternion::Euler(e);
    const float a = (e.x + e.y + e.z) * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(a), c = std::cos(a);
    return {e.x != 0 ? s : 0, e.y != 0 ? s : 0, e.z != 0 ? s : 0, c};
}

}  // namespace

// A registered part answers with its rest pose, since its transform may hold a clip's pose.
// Amplitudes add up as absolute values over all states and types, so the bound holds whichever
// tracks play together.
ClipPlayer::Link ClipPlayer::LinkOf(const Transform& n) const {
    Link l{n.localPosition(), n.localScale(), {}, 0, 0};
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].go != &n.gameObject()) continue;
        l.position = parts_[i].position;
        l.scale = parts_[i].scale;
        for (const Track& k : tracks_) {
            if (k.part != static_cast<int>(i)) continue;
            const float a = std::fabs(k.amp);
            if (k.ch == Channel::Scale) l.grows += a;
            if (k.ch == Channel::PosX) l.moves.x += a;
            if (k.ch == Channel::PosY) l.moves.y += a;
            if (k.ch == Channel::PosZ) l.moves.z += a;
            if (k.ch == Channel::PosX || k.ch == Channel::PosY || k.ch == Channel::PosZ) l.moved += a;
        }
    }
    return l;
}

float ClipPlayer::Reach(const Transform& t, Vector3 local) const {
    float reach = local.magnitude();
    for (const Transform* n = &t; n; n = n->parent()) {
        const Link l = LinkOf(*n);
        // The largest axis scale is used because turns may point the offset along any axis. Length
        // 1 with scale 2 and a growth of 0.5 becomes 3, before the link's own offset is added.
        reach *= std::max({std::fabs(l.scale.x), std::fabs(l.scale.y), std::fabs(l.scale.z)}) * (1 + l.grows);
        // This object's scale counts but its position does not: the distance is measured from its
        // place.
        if (n == &transform()) break;
        reach += l.position.magnitude() + l.moved;
    }
    return reach;
}

Vector3 ClipPlayer::ReachAxes(const Transform& t, Vector3 local) const {
    Vector3 far{std::fabs(local.x), std::fabs(local.y), std::fabs(local.z)};
    float reach = local.magnitude();
    for (const Transform* n = &t; n; n = n->parent()) {
        const Link l = LinkOf(*n);
        const Vector3 position = l.position, scale = l.scale, moves = l.moves;
        const float stretch = 1 + l.grows;
        if (n == &transform())
            return {far.x * std::fabs(scale.x) * stretch, far.y * std::fabs(scale.y) * stretch,
                    far.z * std::fabs(scale.z) * stretch};
        reach *= std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}) * stretch;
        // Below this link the turns may point the rest anywhere: its length bounds every axis.
        far = {std::fabs(position.x) + moves.x + reach, std::fabs(position.y) + moves.y + reach,
               std::fabs(position.z) + moves.z + reach};
        reach += position.magnitude() + moves.x + moves.y + moves.z;
    }
    // Reached only when t is not under this object.
    return far;
}

void ClipPlayer::Awake() {
    if (!animator) animator = GetComponent<Animator>();
}

void ClipPlayer::Update() {
    if (restBeyond > 0) {
        if (!camera_)
            if (const GameObject* cam = world().FindWithTag("MainCamera")) camera_ = &cam->transform();
        const float ahead = camera_ ? transform().position().z - camera_->position().z : 0;
        // Leaves before anything is recorded, so the parts keep their last pose and the first
        // Update back in range compares against it.
        if (ahead < -2 || ahead > restBeyond) return;
    }
    const int state = animator->currentState();
    // Looked up once; an animator without the parameter gives an index below 0, which GetInteger
    // reads as 0.
    if (typed_ && typeParam_ == kUnknown) typeParam_ = animator->ParameterIndex("type");
    const int type = typed_ ? animator->GetInteger(typeParam_) : kAnyType;
    const float t = animator->stateTime();
    // A held clip, a finished one or a frozen animator: the parts stand as they were posed.
    if (posed_ && state == posedState_ && type == posedType_ && t == posedTime_) return;
    posed_ = true;
    posedState_ = state;
    posedType_ = type;
    posedTime_ = t;
    // Nothing in play reads the parts: the pose of this moment is made when the picture needs it.
    PoseLater();
}

void ClipPlayer::MakePose() {
    const int state = posedState_, type = posedType_;
    const float t = posedTime_;
    // Offsets start from zero each time, so a part that no track moves now returns to its rest
    // pose.
    for (PartPose& p : parts_) {
        p.dPos = {};
        p.dEuler = {};
        p.dScale = 0;
    }
    // Matching tracks on one channel add up.
    for (const Track& k : tracks_) {
        if (k.state != kAnyState && k.state != state) continue;
        if (k.type != kAnyType && k.type != type) continue;
        float v = k.amp;
        if (k.wave == Wave::Sine)
            v = k.amp * std::sin(2 * Mathf::PI * t / k.period + k.phase);
        else if (k.wave == Wave::Ease) {
            // Smooth start and stop: at t = 0.5 with a period of 2, u is 0.25 and v is about 0.156
            // of amp. The clamp holds amp once the period is over.
            const float u = std::clamp(t / k.period, 0.0f, 1.0f);
            v = k.amp * u * u * (3 - 2 * u);
        }
        PartPose& p = parts_[static_cast<size_t>(k.part)];
        switch (k.ch) {
            case Channel::RotX:
                p.dEuler.x += v;
                break;
            case Channel::RotY:
                p.dEuler.y += v;
                break;
            case Channel::RotZ:
                p.dEuler.z += v;
                break;
            case Channel::PosX:
                p.dPos.x += v;
                break;
            case Channel::PosY:
                p.dPos.y += v;
                break;
            case Channel::PosZ:
                p.dPos.z += v;
                break;
            case Channel::Scale:
                p.dScale += v;
                break;
        }
    }
    for (PartPose& p : parts_) {
        // The first pass writes every part, as shown is still false.
        if (p.shown && p.dPos == p.shownPos && p.dEuler == p.shownEuler && p.dScale == p.shownScale) continue;
        p.shown = true;
        p.shownPos = p.dPos;
        p.shownEuler = p.dEuler;
        p.shownScale = p.dScale;
        Transform& tr = p.go->transform();
        tr.SetLocalPosition(p.position + p.dPos);
        // Turned in the part's own frame, on top of its authored turn.
        tr.SetLocalRotation(p.dEuler == Vector3{} ? p.rotation : p.rotation * Turn(p.dEuler));
        // Kept from going below zero, which would mirror the part.
        const float s = std::max(0.0f, 1 + p.dScale);
        tr.SetLocalScale(p.scale * s);
    }
}

}  // namespace dl
