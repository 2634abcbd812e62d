#pragma once
// The door of a track tile: passing it locks the lanes, and its opening asks for the next spawn.
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Component.h"

namespace dl {

class Door : public Component {
public:
    Animator* anim = nullptr;
    const AudioClip* clip = nullptr;
    bool played = false;
    bool playSound = true;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    // Called by the opening animation; the argument is not used.
    void Create(int a);
};

}  // namespace dl
