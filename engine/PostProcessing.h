#pragma once
// The full-screen effects of the frame, as values the game sets and the front end draws: the one
// enabled component of this kind in the scene is what the picture gets. Headless runs only keep
// the values.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace dl {

class PostProcessing : public Component {
public:
    PostProcessing() { runsUpdate_ = false; }

    bool Blur = false;
    bool Bloom = false;
    bool Distortion = false;
    float BloomAmount = 0;
    float FrostAmount = 0;     // 0..0.48
    float LensDistortion = 0;  // 0..1
    float PixelGlitch = 0;     // 0..4
    // Colour grading by lookup texture: names of the authored grades and the one in use.
    std::vector<std::string> SourceLuts;
    int32_t lutIndex = 0;
    bool colorGrading = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dl
