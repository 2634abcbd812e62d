#pragma once
// Bobs and spins a floating thing, and puts it away once the runner has passed it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class FloatRotate : public Component {
public:
    void Update() override;
    // The bob and the turn: only drawn.
    void MakePose() override;

private:
    float yaw_ = 0;
    double posedClock_ = 0;
    Quaternion spun_{0, 0, 0, 0};  // the orientation written last; none at first
};

}  // namespace dl
