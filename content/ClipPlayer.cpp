/*
 * Animates a figure by layering small offsets over each part's rest pose. Part registers a part
 * and yields the index that Add takes for its tracks. Update reads the animator's state, type and
 * state time, sums the tracks that match, and writes rest pose plus sum to the transforms.
 */
#include "content/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace dl {

int ClipPlayer::Part(GameObject& part) {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].go == &part) return static_cast<int>(i);
    // The rest pose is taken at the first call for a part, so call this before Update has moved
    // it; a repeated call finds the old entry and keeps that pose.
    const Transform& t = part.transform();
    parts_.push_back({&part, t.localPosition(), t.localRotation(), t.localScale(), {}, {}, 0});
    return static_cast<int>(parts_.size()) - 1;
}

void ClipPlayer::Add(int part, int state, Channel ch, Wave w, float amp, float period, float phase,
                     int type) {
    tracks_.push_back({part, state, type, ch, w, amp, period, phase});
}

void ClipPlayer::Awake() {
    if (!animator) animator = GetComponent<Animator>();
}

void ClipPlayer::Update() {
    const int state = animator->currentState();
    const int type = animator->GetInteger("type");
    const float t = animator->stateTime();
    // The sums restart from zero on each update, so motion does not drift and a part without a
    // matching track returns to rest.
    for (PartPose& p : parts_) {
        p.dPos = {};
        p.dEuler = {};
        p.dScale = 0;
    }
    for (const Track& k : tracks_) {
        if (k.state != kAnyState && k.state != state) continue;
        if (k.type != kAnyType && k.type != type) continue;
        float v = k.amp;
        if (k.wave == Wave::Sine)
            v = k.amp * std::sin(2 * Mathf::PI * t / k.period + k.phase);
        else if (k.wave == Wave::Ease) {
            // Smoothstep that holds at its end: u = 0.25 gives 0.0625 * 2.5, about 0.16 of amp.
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
        Transform& tr = p.go->transform();
        tr.SetLocalPosition(p.position + p.dPos);
        // Turned in the part's own frame, on top of its authored turn.
        tr.SetLocalRotation(p.dEuler == Vector3{} ? p.rotation : p.rotation * Quaternion::Euler(p.dEuler));
        // Clamped so that a sum below -1 shrinks the part to nothing instead of turning it inside
        // out.
        const float s = std::max(0.0f, 1 + p.dScale);
        tr.SetLocalScale(p.scale * s);
    }
}

}  // namespace dl
