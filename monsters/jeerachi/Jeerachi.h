#pragma once
// Drifts at the runner tilted forward, or hovers turned away and turns round when it is near.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Jeerachi : public Monster {
public:
    float diff = 0;
    int32_t type = 0;

    void OnEnable() override;
    void Update() override;
};

}  // namespace dl
