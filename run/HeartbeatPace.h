#pragma once
// The run's second track is a heartbeat; it quickens as the runner gets deeper into the level.
#include "engine/Audio.h"
#include "engine/Component.h"

namespace dl {

class Runner;

class HeartbeatPace : public Component {
public:
    AudioSource* heart = nullptr;
    const Runner* runner = nullptr;
    // The pace at the start of the level and at its end, as playback rates of the clip.
    float calm = 1, dread = 1.6f;
    float levelLength = 4000;  // world units along the corridor

    void Update() override;
};

}  // namespace dl
