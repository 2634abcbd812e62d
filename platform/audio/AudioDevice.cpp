#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/Mixer.h"

namespace dl::audio {

namespace {

void Pull(void* user, Uint8* stream, int bytes) {
    static_cast<Mixer*>(user)->Render(reinterpret_cast<float*>(stream),
                                      bytes / static_cast<int>(2 * sizeof(float)));
}

// The sound libraries under SDL print their probing to the terminal, a screenful on a machine with
// no sound card; what went wrong reaches the log through SDL_GetError as one line instead.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(2)) {
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, 2);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace

AudioDevice::~AudioDevice() {
    Close();
}

Status AudioDevice::Open(Mixer& mixer) {
    CloseDevice();
    QuietStderr quiet;
    if (!started_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Status::Fail(SDL_GetError());
    started_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = mixer.rate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 11 ms: short enough that a one-shot lands with its frame
    want.callback = Pull;
    want.userdata = &mixer;
    // Any change of format is SDL's to convert: the mixer always makes what it was asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        // The sound stays started until Close: stopping it waits for SDL's device watch, which
        // sleeps in tenths of a second, and the game would stand still that long.
        return Status::Fail(SDL_GetError());
    }
    SDL_PauseAudioDevice(device_, 0);
    return Status::Ok();
}

void AudioDevice::CloseDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void AudioDevice::Close() {
    CloseDevice();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
}

}  // namespace dl::audio
