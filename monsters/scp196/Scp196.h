#pragma once
// Either waits and then runs at the runner, or comes on and stops to strike.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Scp196 : public Monster {
public:
    float diff = 0;
    Animator* animator = nullptr;
    int32_t atack = 0;
    int32_t type = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace dl
