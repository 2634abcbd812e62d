#pragma once
// A point light at its object's position; on while the component is enabled.
#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class Light : public Component {
public:
    Light() { runsUpdate_ = false; }
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
};

}  // namespace dl
