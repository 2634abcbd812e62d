#pragma once
// Stands until its own animation gives it a speed; half of them stop one second short and strike.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Sarancha : public Monster {
public:
    float diff = 0;
    Animator* animator = nullptr;
    bool atack = false;
    Vector3 backVector;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Animation event.
    void SetSpeed(float a);
};

}  // namespace dl
