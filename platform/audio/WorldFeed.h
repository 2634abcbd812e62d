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

// The room's share of each kind of sound: the bed only a breath of it, sounds in the corridor
// more, the one-shots (blows, bolts, screams) the most, for their long tails.
inline constexpr float kMusicSend = 0.06f;
inline constexpr float kSourceSend = 0.3f;
inline constexpr float kShotSend = 0.45f;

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
