#include "sound/MonsterVoice.h"

#include <cmath>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

void MonsterVoice::Awake() {
    for (const auto& c : gameObject().components())
        if (auto* s = dynamic_cast<AudioSource*>(c.get())) (loop_ ? shot_ : loop_) = s;
    runsUpdate_ = reach > 0;
}

void MonsterVoice::OnEnable() {
    struck_ = false;
    // Drawn from when and where it comes out, so each outing has its own pitch and the same run
    // sounds the same every time.
    const Vector3 p = transform().position();
    draws_ ^= 0x9e3779b9u ^ static_cast<uint32_t>(world().time().frameCount) * 2654435761u ^
              static_cast<uint32_t>(std::lround(p.x * 16 + p.z * 64)) * 40503u;
    if (!draws_) draws_ = 1;
    draws_ ^= draws_ << 13;
    draws_ ^= draws_ >> 17;
    draws_ ^= draws_ << 5;
    // Up to 6 % either way: two of a kind out at once do not beat against each other.
    const float pitch = 0.94f + 0.12f * static_cast<float>(draws_ >> 8) / 16777216.0f;
    if (loop_ && approach) {
        loop_->clip = approach;
        loop_->loop = true;
        loop_->volume = approachVolume;
        loop_->pitch = pitch;
        loop_->Play();
    }
    if (shot_) shot_->pitch = pitch;
}

void MonsterVoice::Update() {
    if (struck_) return;
    const Camera* cam = world().mainCamera();
    if (!cam) return;
    const float ahead = transform().position().z - cam->transform().position().z;
    if (ahead < reach && ahead > -2) Strike();
}

void MonsterVoice::Strike() {
    if (struck_ || !shot_ || !strike) return;
    struck_ = true;
    shot_->clip = strike;
    shot_->loop = false;
    shot_->Play();
}

}  // namespace dl
