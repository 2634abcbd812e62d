#pragma once
// Bursts up 4 units ahead of the runner, in the runner'\''s lane only.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Jawshark : public Monster {
public:
    AudioSource* asr = nullptr;

    void OnEnable() override;
    void Update() override;
    // Animation event.
    void PlaySound();
};

}  // namespace dl
