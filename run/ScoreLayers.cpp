/*
 * Each frame sets the layers' volumes from depth along the level times one shared presence, until
 * the first track's clip changes and they are stopped.
 */
#include "run/ScoreLayers.h"

#include <algorithm>

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

float ScoreLayers::Swell(float deep, const Layer& l) {
    // The floor keeps a stretch of zero length from dividing by zero.
    const float k = std::clamp((deep - l.from) / std::max(l.to - l.from, 1e-3f), 0.0f, 1.0f);
    return k * k * (3 - 2 * k);
}

void ScoreLayers::Update() {
    if (!runner || runner->asrc.size() < 2) return;
    const AudioSource* track = runner->asrc[0];
    const AudioSource* heart = runner->asrc[1];
    if (track->clip != under) {
        for (Layer& l : layers)
            if (l.source && l.source->isPlaying()) l.source->Stop();
        return;
    }
    const float dt = world().time().unscaledDeltaTime;
    // Linear in unscaled time: with fall at 1.2, a 0.3 s frame takes off 0.25.
    present_ = heart->mute ? std::max(0.0f, present_ - dt / fall) : std::min(1.0f, present_ + dt / rise);
    const float deep = std::clamp(runner->camPos.z / levelLength, 0.0f, 1.0f);
    for (Layer& l : layers) {
        if (!l.source) continue;
        l.source->volume = Swell(deep, l) * present_;
        l.source->mute = track->mute;
    }
}

}  // namespace dl
