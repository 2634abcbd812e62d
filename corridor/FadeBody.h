#pragma once
// Marks a monster for the camera's near fade and tells it when the monster comes out, so the fade
// looks at the few monsters that are out rather than at every pooled copy in every frame.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class FadeBody : public Component {
public:
    FadeBody() { runsUpdate_ = false; }

    // Authored with the model: how far from the monster's place the centre of any of its parts can
    // be, in any pose; below 0 when not known.
    float reach = -1;
    // The same for each part on its own, in the order the model's renderers are found; empty when
    // not known.
    std::vector<float> partReach;
    // Each part's reach along each of the monster's own axes, before its turn; empty when not known.
    std::vector<Vector3> partAxes;
    // What poses the parts, when that waits for drawing: the fade reads the parts as drawn.
    Component* pose = nullptr;

    void OnEnable() override;
};

}  // namespace dl
