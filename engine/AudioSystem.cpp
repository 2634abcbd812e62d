#include "engine/AudioSystem.h"

#include <algorithm>

#include "engine/World.h"

namespace dl {

// Room for the scenes' sources, pooled copies included, so enabling one in play does not allocate.
AudioSystem::AudioSystem(World& w) : world_(w) {
    sources_.reserve(64);
}

// The world calls OnEnable and OnDisable in turn, so a source is never listed twice.
void AudioSystem::Register(AudioSource* s) {
    sources_.push_back(s);
}

void AudioSystem::Unregister(AudioSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

void AudioSystem::PlayClipAtPoint(const AudioClip* clip, Vector3 position, float volume) {
    ring_[count_ % ring_.size()] =
        OneShot{clip, position, volume, world_.time().time, world_.time().frameCount};
    ++count_;
}

}  // namespace dl
