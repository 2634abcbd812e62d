#pragma once
// Our own software mixer: voices resampled from their clips (mono, or the music's stereo), placed by distance
// and side from the listener, ramped on every change so nothing clicks, a stone room's reverb fed by each
// voice's send, the music ducked under loud effects and faded across a change of track, and a peak limiter on
// the sum so no mix of voices ever clips. It knows no device: a device's callback, or a test, calls Render.
//
// Threads: Submit on the main thread, Render on the audio thread. They meet only in a short copy
// under a lock that Render never waits for (it keeps the last frame if the lock is busy). Render
// allocates nothing: every buffer it uses is made with the mixer.
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/MixFrame.h"

namespace dl::audio {

// A corridor of wet stone: a short pre-delay, then a dense tail of about two seconds whose highs die
// first. Parallel combs with damped feedback into allpasses, a slightly different set per ear.
class Room {
public:
    explicit Room(int rate);
    // Adds the room's answer to `in` (mono, `frames` long) onto the stereo `out`.
    void Process(const float* in, float* out, int frames);
    // Seconds for the tail to fall by 60 dB.
    static constexpr float kDecaySeconds = 1.9f;

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float feedback = 0, low = 0;
    };
    struct Allpass {
        std::vector<float> line;
        size_t at = 0;
    };
    std::vector<float> pre_;
    size_t preAt_ = 0;
    std::array<std::array<Comb, 8>, 2> combs_;
    std::array<std::array<Allpass, 4>, 2> allpasses_;
    float damp_;
};

class Mixer {
public:
    static constexpr int kMaxVoices = 96;
    // Peak level the limiter holds the mix under: -1.9 dB of full scale, so that the peaks between
    // samples stay under -1 dB too.
    static constexpr float kCeiling = 0.8f;

    explicit Mixer(int rate = 48000);
    int rate() const { return rate_; }

    // The state to be heard from now on. One-shots queue until a Render takes them, so two submits
    // between renders lose none (beyond kMaxOneShots waiting, the newest are dropped).
    void Submit(const MixFrame& frame);
    // Interleaved stereo, `frames` sample pairs.
    void Render(float* out, int frames);
    // Silent goes on mixing but hands out silence, as a muted recording does.
    void SetSilent(bool silent) { silent_.store(silent, std::memory_order_relaxed); }

    // Render side only: voices sounding or fading out, the limiter's present gain and the music's
    // present ducking gain.
    int activeVoices() const;
    float limiterGain() const { return limiter_; }
    float duckGain() const { return duck_; }

private:
    struct Voice {
        bool active = false;
        bool finished = false;   // a source's clip that reached its end: kept so it does not restart
        bool releasing = false;  // fading out, then free
        bool seen = false;
        bool music = false;
        uintptr_t key = 0;
        unsigned plays = 0;
        const AudioSamples* sound = nullptr;
        double pos = 0;
        double step = 1;
        size_t begin = 0, end = 0;  // the part of the clip it plays: one take
        bool loop = false;
        Vector3 position;
        float volume = 1;
        float level = 1;  // a take's own level
        float send = 0;
        bool mute = false;
        float gainL = 0, gainR = 0, targetL = 0, targetR = 0;
        float ramp = 0;  // largest gain change per sample, now
    };
    // One chunk of rendering, so the buses are fixed arrays.
    static constexpr int kChunk = 256;

    void TakePending();
    void Apply();
    Voice* Start(const MixSound& s, bool shot);
    void Aim(Voice& v) const;
    void MixVoice(Voice& v, int frames);
    void RenderChunk(float* out, int frames);
    uint32_t Draw();

    const int rate_;
    const float ramp_;       // largest gain change per sample of an effect
    const float musicRamp_;  // of the music: a mute fades rather than cuts
    const float fadeOut_;    // of music giving way to a new track
    const float fadeIn_;     // of the new track
    const float attack_;     // limiter's approach to a peak ahead, per sample
    const float release_;    // limiter's recovery per sample
    const float duckAttack_, duckRelease_, levelRelease_;

    std::mutex lock_;
    MixFrame pending_;
    bool pendingNew_ = false;
    std::array<MixSound, MixFrame::kMaxOneShots * 2> pendingShots_{};
    int pendingShotCount_ = 0;
    std::atomic<bool> silent_{false};

    // Render side.
    MixFrame current_;
    std::array<MixSound, MixFrame::kMaxOneShots * 2> shots_{};
    int shotCount_ = 0;
    bool fresh_ = false;
    std::array<Voice, kMaxVoices> voices_{};
    std::array<float, 2 * kChunk> music_{}, effects_{};
    std::array<float, kChunk> send_{};
    Room room_;
    float master_ = 0;
    // The limiter looks kLook samples ahead: its gain is down before a peak comes out, so it never
    // has to cut a wave flat, which would ring above the ceiling between samples.
    static constexpr int kLook = 64;
    static constexpr int kRing = 128;  // a power of two above kLook
    std::array<float, 2 * kLook> delayed_{};
    std::array<float, kRing> minGain_{};    // the smallest wanted gains ahead, rising
    std::array<long long, kRing> minAt_{};  // and the samples they belong to
    int minHead_ = 0, minSize_ = 0;
    long long sample_ = 0;
    float limiter_ = 1;
    float level_ = 0;  // the effects' loudness, followed
    float duck_ = 1;
    // The takes last played of sounds that have several, so none comes twice in a row.
    struct LastTake {
        const AudioSamples* sound = nullptr;
        int take = -1;
    };
    std::array<LastTake, 16> lastTakes_{};
    size_t nextLastTake_ = 0;
    uint32_t draws_ = 0x9e3779b9u;  // the mixer's own: the game's random draws stay untouched
};

}  // namespace dl::audio
