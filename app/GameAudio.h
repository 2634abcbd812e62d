#pragma once
// The game's sound as the drivers hear it: the clips made once, the mixer fed after every step,
// and either a device pulling the mix (the window's business) or a recording rendered in step
// with the frames, so a scripted run records the same sound every time.
#include <string>
#include <vector>

#include "engine/Result.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavWriter.h"
#include "platform/audio/WorldFeed.h"

namespace dl {

class World;

class GameAudio {
public:
    static constexpr int kRate = 48000;

    // Makes the clips (once per process) and logs how long that took.
    explicit GameAudio(World& world);
    ~GameAudio();

    // From now on every step's share of the mix goes to a WAV file instead of a device.
    Status Record(const std::string& path);
    // After each step, on the main thread. Allocates nothing.
    void AfterStep();
    // Ends the recording, if any.
    Status Finish();

    audio::Mixer& mixer() { return mixer_; }

private:
    World& world_;
    audio::Mixer mixer_{kRate};
    audio::WorldFeed feed_;
    audio::WavWriter wav_;
    bool recording_ = false;
    double owed_ = 0;  // frames of sound due but not yet rendered
    std::vector<float> block_;
};

}  // namespace dl
