#pragma once
// The game's sound as the drivers hear it: the clips made once, the mixer fed after every step,
// and either a device pulling the mix (the window's business) or a recording rendered in step
// with the frames, so a scripted run records the same sound every time.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Result.h"
#include "monsters/AllClips.h"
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

    // The sound of a window run, which must not hold up its frames: the clips take several frames'
    // time to make, and a device may wait on the system's sound server to open.
    struct Later {
        // Makes the clips: the milliseconds it took, 0 when they were made before.
        std::function<double()> makeClips = clips::MakeSounds;
        // Then what plays the mix, given the mixer; none plays it while this is empty. A failure is
        // logged, and the game plays on silent.
        std::function<Status(audio::Mixer&)> open;
    };
    // Returns at once: both run on a thread of their own, the clips below the frames' priority and,
    // where the system allows it, in time no other thread wants.
    // The mixer is fed from the first step after both are done; what the world played before that
    // is not heard.
    GameAudio(World& world, Later later);
    // Waits for the thread, if any.
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    // From now on every step's share of the mix goes to a WAV file instead of a device.
    Status Record(const std::string& path);
    // After each step, on the main thread. Allocates nothing once the mixer is fed.
    void AfterStep();
    // Whether the mixer is fed yet.
    bool heard() const { return feed_.has_value(); }
    // Waits until what Later runs is done: what it opened must close after it.
    void WaitForStart();
    // Ends the recording, if any.
    Status Finish();

    audio::Mixer& mixer() { return mixer_; }

private:
    void Begin();

    World& world_;
    audio::Mixer mixer_{kRate};
    std::optional<audio::WorldFeed> feed_;
    audio::WavWriter wav_;
    bool recording_ = false;
    double owed_ = 0;  // frames of sound due but not yet rendered
    std::vector<float> block_;

    // The thread's answers, read once it says it is done.
    std::thread start_;
    std::atomic<bool> started_{false};
    double clipsMs_ = 0;
    Status opened_ = Status::Ok();
};

}  // namespace dl
