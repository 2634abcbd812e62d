#pragma once
// The full-screen effects of the frame, as values the game sets and the front end draws: the one
// enabled component of this kind in the scene is what the picture gets. Headless runs only keep
// the values.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/LookupTexture.h"

namespace dl {

class PostProcessing : public Component {
public:
    PostProcessing() { runsUpdate_ = false; }

    // Blur softens the edges of the picture, a speed blur that leaves the middle sharp.
    bool Blur = false;
    bool Bloom = false;
    // Lens distortion and pixel glitch are drawn only while this is on.
    bool Distortion = false;
    float BloomAmount = 0;     // 0..15
    float FrostAmount = 0;     // 0..0.48
    float LensDistortion = 0;  // 0..1
    float PixelGlitch = 0;     // 0..4
    // Colour grading by lookup texture: the authored grades and the one in use.
    std::vector<const LookupTexture*> SourceLuts;
    int32_t lutIndex = 0;
    bool colorGrading = true;
    // Darkening towards the corners, 0..1.
    float Vignette = 0.35f;
    // The floor plane y = floorHeight mirrors the scene with this strength, 0..1; 0 draws no mirror.
    float FloorReflection = 0;
    float floorHeight = 0;

    // The grade to draw, or null while grading is off or lutIndex points nowhere.
    const LookupTexture* grade() const {
        if (!colorGrading || lutIndex < 0 || static_cast<size_t>(lutIndex) >= SourceLuts.size())
            return nullptr;
        return SourceLuts[static_cast<size_t>(lutIndex)];
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dl
