#pragma once
// Puts the light out, jumps closer at every flash and lunges at the last.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Light.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Mum : public Monster {
public:
    float diff = 0;
    double time = 0;  // the game clock at enable
    bool moved = false;
    Animator* animator = nullptr;
    std::vector<const AudioClip*> clips;  // authored: [1] a flash, [2] the last flash
    Light* l = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void CheckPosition(float diff, int musicId, float volume);
};

}  // namespace dl
