#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class UIImage : public Component {
public:
    UIImage() { runsUpdate_ = false; }
    explicit UIImage(Color c, std::string picture = {}) : UIImage() {
        color = c;
        sprite = std::move(picture);
    }
    Color color = Color::white();
    std::string sprite;    // picture name; empty draws a plain rectangle, "edge" a frame that fades inwards
    std::string material;  // effect name; empty for none
    float fillAmount = 1;  // drawn from the left
    bool raycastTarget = true;
};

}  // namespace dl
