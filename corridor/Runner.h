#pragma once
// What the rest of a run may see of the runner, without the whole runner: the tiles, the door, the
// spawner, the monsters and the screen effects include this. The runner itself is SwipeController.
//
// Its speed, its lock on the lanes, its shake and its tracks are the runner's own: everyone else
// reads them here and asks for a change through the calls below, and only the runner's code
// writes them.
#include <cstddef>
#include <memory>
#include <vector>

#include "corridor/IGenerator.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TextMesh.h"

namespace dl {

class Runner : public Component {
public:
    // The one registered runner; a destroyed one reads as null.
    static inline Ref<Runner> Instance;

    static constexpr float kRunSpeed = 5.2f;

    // The runner's music tracks as others see them: to read, not to play or mute.
    class Tracks {
    public:
        explicit Tracks(const std::vector<AudioSource*>& tracks) : tracks_(tracks) {}
        size_t size() const { return tracks_.size(); }
        const AudioSource* operator[](size_t i) const { return tracks_[i]; }

    private:
        const std::vector<AudioSource*>& tracks_;
    };

    Runner() = default;
    // The views below point into this runner.
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    Vector3 camPos;  // the rig's position at the start of its step
    float s = 0;     // the score
    std::unique_ptr<IGenerator> generator;
    TextMesh* task = nullptr;

    const float& forwardSpeed = speed_;
    const bool& locking = locked_;  // the lanes are closed until the next gate hands out a task
    const bool& shake = shaking_;
    const Tracks asrc{tracks_};  // [0] the run's music, [1] the heartbeat

    // What the others ask of the runner. Each takes effect at once, so whoever reads next in the
    // frame sees it, as the runner's own step does.
    virtual void LockLanes() = 0;
    // A fraction k of the way from the speed to standing.
    virtual void EaseToStop(float k) = 0;
    virtual void StopRunning() = 0;
    // Held by whatever shakes the rig or silences a track, frame after frame while it is out, and
    // let go as it leaves. A let-go gives way to a hold made in the same frame, so while one is
    // still out the shake or the silence stays, whichever of them steps first.
    virtual void Shake(bool on) = 0;
    virtual void MuteTrack(size_t i, bool mute) = 0;

    // Hides the result screen's continue offer and medals; the pack screen calls it.
    virtual void CloseContin() = 0;

protected:
    float speed_ = kRunSpeed;
    bool locked_ = false;
    bool shaking_ = false;
    std::vector<AudioSource*> tracks_;

private:
    // Tests put the runner in a state its own rules would reach.
    friend struct RunnerStage;
};

}  // namespace dl
