#pragma once
// Walks at the runner at 8 units a second and shakes its rig while it is out.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Trex : public Monster {
public:
    float diff = 0;

    void OnEnable() override;
    void Update() override;
};

}  // namespace dl
