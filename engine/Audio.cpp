/*
 * Notes the game time when a source starts, judges from it whether the clip still plays, and keeps
 * one-shots in a ring.
 */
#include "engine/Audio.h"

#include "engine/World.h"

namespace dl {

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    playing_ = true;
    startedAt_ = world().time().time;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    return loop || world().time().time - startedAt_ < clip->length;
}

void AudioSystem::PlayClipAtPoint(const AudioClip* clip, Vector3 position, float volume) {
    // With 32 slots, the 33rd one-shot overwrites the first.
    ring_[count_ % ring_.size()] = OneShot{clip, position, volume, world_.time().time};
    ++count_;
}

}  // namespace dl
