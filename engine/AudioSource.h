#pragma once
// A sound the game starts, stops, loops and mutes. Headless, it counts as playing for its clip's
// length of game time. While enabled it is listed in the world's AudioSystem for the mixer, which
// places it at its object and follows the object as it moves.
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
    // Playback rate; a mixer plays the clip this much faster (and higher).
    float pitch = 1;
    // Music follows the player's music volume, everything else the effects volume.
    bool music = false;

    void OnEnable() override;
    void OnDisable() override;
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const;
    double startedAt() const { return startedAt_; }
    // Grows with every Play, so a mixer tells a restart from a clip that carries on.
    unsigned plays() const { return plays_; }

private:
    bool playing_ = false;
    double startedAt_ = 0;
    unsigned plays_ = 0;
};

}  // namespace dl
