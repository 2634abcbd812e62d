#pragma once
// What the main thread hands the mixer once a frame: where the listener is, how loud everything
// may be, every source that is playing and the one-shots started since the last frame.
#include <array>
#include <cstdint>

#include "engine/AudioClip.h"
#include "engine/Math.h"

namespace dl::audio {

struct MixSound {
    // Who a source is across frames (its address); 0 for a one-shot.
    uintptr_t key = 0;
    // A change restarts the clip from its start.
    unsigned plays = 0;
    const AudioSamples* sound = nullptr;
    Vector3 position;
    float volume = 1;  // the player's music or effects volume included
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    // The bed: ducked under loud effects, faded across a swap of its clip instead of cut.
    bool music = false;
    // How much of it goes to the room's reverb, 0..1.
    float send = 0;
};

struct MixFrame {
    static constexpr int kMaxSources = 64;
    static constexpr int kMaxOneShots = 32;
    Vector3 listener;
    Vector3 right{1, 0, 0};  // the listener's right hand
    float master = 1;        // 0 while muted or out of focus
    std::array<MixSound, kMaxSources> sources{};
    int sourceCount = 0;
    std::array<MixSound, kMaxOneShots> oneShots{};
    int oneShotCount = 0;
};

}  // namespace dl::audio
