#include "engine/AudioSystem.h"

#include "engine/World.h"

namespace dl {

void AudioSystem::PlayClipAtPoint(const AudioClip* clip, Vector3 position, float volume) {
    ring_[count_ % ring_.size()] = OneShot{clip, position, volume, world_.time().time};
    ++count_;
}

}  // namespace dl
