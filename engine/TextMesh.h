#pragma once
// Text drawn in the world, such as the task over the corridor and the lane labels.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class TextMesh : public Component {
public:
    TextMesh() { runsUpdate_ = false; }
    std::string text;
    Color32 faceColor{255, 255, 255, 255};
    float fontSize = 1;
};

}  // namespace dl
