#pragma once
// The run's score builds as the runner goes deeper: layers over the first track, each faded in
// over its own stretch of the level. They fall away with the heartbeat (a scare, a loss), go quiet
// with the first track (a pause, a scare that silences everything) and give way to the end's music.
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"

namespace dl {

class Runner;

class ScoreLayers : public Component {
public:
    struct Layer {
        AudioSource* source = nullptr;
        float from = 0, to = 1;  // the share of the level where it starts coming in and is full
    };
    std::vector<Layer> layers;
    const Runner* runner = nullptr;
    const AudioClip* under = nullptr;  // the track they are written over; another one ends them
    float levelLength = 4000;          // world units along the corridor
    // Seconds to fall away when the heartbeat stops, and to come back.
    float fall = 1.2f, rise = 4;

    void Update() override;
    // How far in each layer is, 0..1, before the heartbeat's fall.
    static float Swell(float deep, const Layer& l);

private:
    float present_ = 1;
};

}  // namespace dl
