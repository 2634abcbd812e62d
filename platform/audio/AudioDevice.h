#pragma once
// The system's sound output through SDL2's audio: a callback on SDL's own thread pulls the mix
// from a Mixer. The game never waits on it; without a device the game plays on, silent.
#include <cstdint>
#include <string>

#include "engine/Result.h"

namespace dl::audio {

class Mixer;

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default output at the mixer's rate, in stereo float, and starts it.
    Status Open(Mixer& mixer);
    // The device and SDL's sound.
    void Close();
    bool open() const { return device_ != 0; }

private:
    void CloseDevice();

    uint32_t device_ = 0;
    bool started_ = false;
};

}  // namespace dl::audio
