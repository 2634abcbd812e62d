#pragma once
// Flickers where it was put and, once the runner is 9 units off, is suddenly right in front.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Alien : public Monster {
public:
    ModelView r;
    float destination = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace dl
