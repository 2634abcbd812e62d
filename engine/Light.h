#pragma once
// A light at its object's position, all round or in a cone along the object's forward; on while
// the component is enabled.
#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class Light : public Component {
public:
    Light() { runsUpdate_ = false; }
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float cone = 0;  // the cone's half angle in degrees; 0 shines all round
};

}  // namespace dl
