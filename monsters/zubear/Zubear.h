#pragma once
// Walks at the runner at 7 units a second.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Zubear : public Monster {
public:
    float diff = 0;

    void OnEnable() override;
    void Update() override;
};

}  // namespace dl
