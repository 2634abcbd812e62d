#pragma once
// One-shot sounds at a point; the front end's mixer (if any) plays what it finds here.
#include <array>
#include <cstddef>

#include "engine/AudioClip.h"
#include "engine/Math.h"

namespace dl {

class World;

struct OneShot {
    const AudioClip* clip = nullptr;
    Vector3 position;
    float volume = 1;
    double time = 0;
};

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
