/*
 * Lists a source with the world's AudioSystem while it is enabled and times its playback by the
 * game clock.
 */
#include "engine/AudioSource.h"

#include "engine/AudioSystem.h"
#include "engine/World.h"

namespace dl {

void AudioSource::OnEnable() {
    world().audio().Register(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    world().audio().Unregister(this);
}

void AudioSource::Play() {
    playing_ = true;
    ++plays_;
    startedAt_ = world().time().time;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    // playing_ stays set after a clip runs out; the clock decides.
    return loop || world().time().time - startedAt_ < clip->length;
}

}  // namespace dl
