#pragma once
// Walks up and jumps, or in its third form stops the runner, screams in the dark and lunges.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Pennywise : public Monster {
public:
    Animator* animator = nullptr;
    std::vector<const AudioClip*>
        clips;  // authored: [0] the walk, [1] played by its animation, [2] the scream
    AudioSource* asr = nullptr;
    Vector3 backVector;
    int32_t type = 0;
    float diff = 0;
    double time = 0;   // the game clock when the walk last went on
    float multip = 0;  // how far ahead of the runner the walk ends
    bool scream = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Animation event; the argument is not used.
    void PlaySound(int a);
};

}  // namespace dl
