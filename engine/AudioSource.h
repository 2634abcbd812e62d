#pragma once
// A sound the game starts, stops, loops and mutes. Headless, it counts as playing for its clip's
// length of game time. While enabled it is listed in the world's AudioSystem for the mixer.
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace dl {

class AudioSource : public Component {
public:
    AudioSource() { runsUpdate_ = false; }
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float volume = 1;

    void OnEnable() override;
    void OnDisable() override;
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const;
    double startedAt() const { return startedAt_; }

private:
    bool playing_ = false;
    double startedAt_ = 0;
};

}  // namespace dl
