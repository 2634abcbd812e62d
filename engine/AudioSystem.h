#pragma once
// What the front end's mixer (if any) plays: the sources that are enabled, and one-shot sounds at
// a point.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Math.h"

namespace dl {

class AudioSource;
class World;

struct OneShot {
    const AudioClip* clip = nullptr;
    Vector3 position;
    float volume = 1;
    double time = 0;
    long long frame = 0;  // the frame count it was started in
};

// What the player chose to hear: the music's and the other sounds' volumes, 0..1, and a mute over
// both. A mixer also falls silent while the application has lost its focus.
struct AudioMix {
    float music = 1;
    float effects = 1;
    bool mute = false;
};

class AudioSystem {
public:
    explicit AudioSystem(World& w);
    // A clip that plays once at a point, to its end, with nothing to stop it.
    void PlayClipAtPoint(const AudioClip* clip, Vector3 position, float volume = 1);
    // The latest one-shots, newest last; count() keeps growing.
    const OneShot& recent(size_t back) const { return ring_[(count_ - 1 - back) % ring_.size()]; }
    size_t count() const { return count_; }
    static constexpr size_t kRecent = 32;

    AudioMix& mix() { return mix_; }
    const AudioMix& mix() const { return mix_; }

    // Every source enabled on an active object, in the order they were enabled; the mixer reads
    // clip, isPlaying(), loop, mute, volume and the object's position from each.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    // Called by the sources themselves as they are enabled and disabled.
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);

private:
    World& world_;
    std::vector<AudioSource*> sources_;
    std::array<OneShot, kRecent> ring_{};
    size_t count_ = 0;
    AudioMix mix_;
};

}  // namespace dl
