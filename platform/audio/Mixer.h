#pragma once
// Our own software mixer: voices resampled from their clips, placed by distance and side from the
// listener, ramped on every change so nothing clicks, and a peak limiter on the sum so no mix of
// voices ever clips. It knows no device: a device's callback, or a test, calls Render.
//
// Threads: Submit on the main thread, Render on the audio thread. They meet only in a short copy
// under a lock that Render never waits for (it keeps the last frame if the lock is busy).
#include <array>
#include <cstdint>
#include <mutex>

#include "platform/audio/MixFrame.h"

namespace dl::audio {

class Mixer {
public:
    static constexpr int kMaxVoices = 96;
    // Peak level the limiter holds the mix under: about -1 dB of full scale.
    static constexpr float kCeiling = 0.89f;

    explicit Mixer(int rate = 48000);
    int rate() const { return rate_; }

    // The state to be heard from now on. One-shots queue until a Render takes them, so two submits
    // between renders lose none (beyond kMaxOneShots waiting, the newest are dropped).
    void Submit(const MixFrame& frame);
    // Interleaved stereo, `frames` sample pairs.
    void Render(float* out, int frames);

    // Render side only: voices sounding or fading out, and the limiter's present gain.
    int activeVoices() const;
    float limiterGain() const { return limiter_; }

private:
    struct Voice {
        bool active = false;
        bool finished = false;   // a source's clip that reached its end: kept so it does not restart
        bool releasing = false;  // fading out, then free
        bool seen = false;
        uintptr_t key = 0;
        unsigned plays = 0;
        const AudioSamples* sound = nullptr;
        double pos = 0;
        double step = 1;
        bool loop = false;
        Vector3 position;
        float volume = 1;
        bool mute = false;
        float gainL = 0, gainR = 0, targetL = 0, targetR = 0;
    };

    void TakePending();
    void Apply();
    Voice* Start(const MixSound& s);
    void Aim(Voice& v) const;
    void MixVoice(Voice& v, float* out, int frames);

    const int rate_;
    const float ramp_;     // largest gain change per sample
    const float release_;  // limiter's recovery per sample

    std::mutex lock_;
    MixFrame pending_;
    bool pendingNew_ = false;
    std::array<MixSound, MixFrame::kMaxOneShots * 2> pendingShots_{};
    int pendingShotCount_ = 0;

    // Render side.
    MixFrame current_;
    std::array<MixSound, MixFrame::kMaxOneShots * 2> shots_{};
    int shotCount_ = 0;
    bool fresh_ = false;
    std::array<Voice, kMaxVoices> voices_{};
    float master_ = 0;
    float limiter_ = 1;
};

}  // namespace dl::audio
