#pragma once
// Sound state the game sets and a mixer (if any) plays. Headless, a source counts as playing for its
// clip's length of game time.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

struct AudioClip {
    std::string name;
    float length = 1;  // seconds
};

class AudioSource : public Component {
public:
    AudioSource() { runsUpdate_ = false; }
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float volume = 1;

    void OnEnable() override;
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const;
    double startedAt() const { return startedAt_; }

private:
    bool playing_ = false;
    double startedAt_ = 0;
};

struct OneShot {
    const AudioClip* clip = nullptr;
    Vector3 position;
    float volume = 1;
    double time = 0;
};

class World;

class AudioSystem {
public:
    explicit AudioSystem(World& w) : world_(w) {}
    // A clip that plays once at a point, to its end, with nothing to stop it.
    void PlayClipAtPoint(const AudioClip* clip, Vector3 position, float volume = 1);
    // The latest one-shots, newest last; count() keeps growing.
    const OneShot& recent(size_t back) const { return ring_[(count_ - 1 - back) % ring_.size()]; }
    size_t count() const { return count_; }
    static constexpr size_t kRecent = 32;

private:
    World& world_;
    std::array<OneShot, kRecent> ring_{};
    size_t count_ = 0;
};

}  // namespace dl
