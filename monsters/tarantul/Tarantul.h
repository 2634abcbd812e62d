#pragma once
// Crawls along the floor, a wall or the ceiling and drops onto the lane in front of the runner.
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "monsters/ModelView.h"
#include "monsters/Monster.h"

namespace dl {

class Tarantul : public Monster {
public:
    std::vector<const AudioClip*> clips;  // authored: [0] the crawl, looped; [1] the attack
    AudioSource* asr = nullptr;
    Animator* animator = nullptr;
    Vector3 backVector;
    float diff = 0;
    float destinationx = 0;
    float destinationz = 0;
    float angleZ = 0;  // the roll to turn to while dropping; never assigned
    int32_t type = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Animation event; the argument is not used.
    void PlaySound(int a);
};

}  // namespace dl
