#pragma once
// Creeps up unseen while its call sounds, stops the runner, then shows itself right in front.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Sirenhead : public Monster {
public:
    double time = 0;  // the game clock at enable
    float tt = 0;     // seconds of creeping: 3, 4 or 5
    ModelView r;
    AudioSource* asr = nullptr;
    std::vector<const AudioClip*> clips;  // authored: [0] the call, [1] the reveal

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace dl
