#pragma once
// Text drawn in the world, such as the task over the corridor and the lane labels.
#include <cmath>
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
    // Drawn on a plate of its own and clear of the fog, so it reads whatever lies behind it.
    bool backed = false;

    // The two plates a backed text can get: dark under a light face, light under a dark one.
    static constexpr Color kDarkPlate{0, 0, 0, 1}, kLightPlate{1, 1, 1, 1};
    // Which of the plates, as the grade shows them, stands further from the face as it shows.
    static bool LightPlateUnder(Color face, Color dark, Color light) {
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        auto luma = [&](Color c) { return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b); };
        const float f = luma(face), d = luma(dark), l = luma(light);
        return (l + 0.05f) / (f + 0.05f) > (f + 0.05f) / (d + 0.05f);
    }
};

}  // namespace dl
