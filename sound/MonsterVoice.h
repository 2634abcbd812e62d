#pragma once
// A monster's voice at its object, which the mixer places by side and distance: its approach
// looping from the moment it is out, pitched a little differently each time, and its strike once
// an outing, when it comes within reach of the listener or when its attack calls Strike. It draws
// on a generator of its own, never on the game's, and changes nothing the game plays by.
#include <cstdint>

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace dl {

class AudioSource;

class MonsterVoice : public Component {
public:
    // Plays the strike, once an outing; its attack's animation calls it.
    void Strike();

    const AudioClip* approach = nullptr;
    const AudioClip* strike = nullptr;
    // How far ahead of the listener it strikes by itself; 0 leaves the strike to Strike.
    float reach = 0;
    float approachVolume = 0.8f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // The object's first two sources: the approach's and the strike's.
    AudioSource* loop_ = nullptr;
    AudioSource* shot_ = nullptr;
    bool struck_ = false;
    uint32_t draws_ = 0;
};

}  // namespace dl
