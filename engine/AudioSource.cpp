#include "engine/AudioSource.h"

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

}  // namespace dl
