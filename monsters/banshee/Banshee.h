#pragma once
// Glides at the runner at 7 units a second; half of them stop one second short and wail.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Banshee : public Monster {
public:
    float diff = 0;
    Animator* animator = nullptr;
    bool atack = false;
    Vector3 backVector;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace dl
