#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

enum class TextAlign { Left, Center, Right };

class UIText : public Component {
public:
    UIText() { runsUpdate_ = false; }
    explicit UIText(std::string t, float size = 60, Color c = Color::white()) : UIText() {
        text = std::move(t);
        fontSize = size;
        color = c;
    }
    std::string text;
    float fontSize = 60;  // reference units
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    // Drawn smaller when it would not fit its rectangle at fontSize, never outside it.
    bool shrinkToFit = true;
};

}  // namespace dl
