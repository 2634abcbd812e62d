#pragma once
// What the rest of a run may read and write of the runner, without the whole runner: the tiles, the
// door, the spawner, the monsters and the screen effects include this. The runner itself is
// SwipeController.
#include <memory>
#include <vector>

#include "corridor/IGenerator.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TextMesh.h"

namespace dl {

class Runner : public Component {
public:
    // The registered runner; a destroyed one reads as null.
    static inline Ref<Runner> Instance;

    static constexpr float kRunSpeed = 5.2f;

    Vector3 camPos;  // the rig's position at the start of its step
    float forwardSpeed = kRunSpeed;
    float s = 0;  // the score
    bool locking = false;
    bool shake = false;
    std::unique_ptr<IGenerator> generator;
    TextMesh* task = nullptr;
    std::vector<AudioSource*> asrc;

    // Hides the result screen's continue offer and medals; the pack screen calls it.
    virtual void CloseContin() = 0;
};

}  // namespace dl
