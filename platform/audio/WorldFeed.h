#pragma once
// Reads what the world would have heard this frame, through the engine only, and hands it to a
// mixer: the listener on the main camera, every playing source at its object, the one-shots
// started since the last feed, the player's volumes, and silence while muted or out of focus.
#include <cstddef>

#include "platform/audio/MixFrame.h"

namespace dl {
class World;
}

namespace dl::audio {

class Mixer;

class WorldFeed {
public:
    // One-shots already in the world's ring count as heard.
    WorldFeed(World& world, Mixer& mixer);
    // After each step, on the main thread. Allocates nothing.
    void Feed();
    const MixFrame& last() const { return frame_; }

private:
    World& world_;
    Mixer& mixer_;
    size_t heard_ = 0;
    MixFrame frame_;
};

}  // namespace dl::audio
