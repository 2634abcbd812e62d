#pragma once
// Slides at the runner in its lane only, hissing, and rears to strike one of two ways.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Cobra : public Monster {
public:
    float diff = 0;
    Animator* animator = nullptr;
    AudioSource* asr = nullptr;
    std::vector<const AudioClip*> clips;  // authored: [0] the hiss, [1] the strike
    int32_t type = 0;
    int32_t atack = 0;
    Vector3 backVector;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Animation event.
    void PlaySound();
};

}  // namespace dl
