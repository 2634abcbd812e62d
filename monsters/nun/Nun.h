#pragma once
// Stands in the lane, or in its fourth form walks at 2 units a second.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Nun : public Monster {
public:
    Animator* animator = nullptr;
    int32_t type = 0;
    Vector3 backVector;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace dl
