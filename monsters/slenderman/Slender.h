#pragma once
// Unseen on its way, it bends the picture more and more, then stands right in front of the runner.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "engine/PostProcessing.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Slender : public Monster {
public:
    AudioSource* aud = nullptr;
    float temp = 0;
    float diff = 0;
    ModelView rndr;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    PostProcessing* filter = nullptr;

    void ResetFilter();
};

}  // namespace dl
