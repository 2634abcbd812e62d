#pragma once
// Walks at the runner at 8 units a second, in one of two gaits.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Wendigo : public Monster {
public:
    float diff = 0;
    Animator* animator = nullptr;
    int32_t type = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace dl
