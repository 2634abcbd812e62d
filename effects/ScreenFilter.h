#pragma once
// The scene's full-screen post-processing. Its creation step draws the colour grade and, with it,
// the run's task kind.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace dl {

class ScreenFilter : public Component {
public:
    static Ref<ScreenFilter> Instance;

    bool Blur = false;
    bool Bloom = false;
    bool Distortion = false;
    float BloomAmount = 0;
    float FrostAmount = 0;
    float LensDistortion = 0;
    float PixelGlitch = 0;
    int32_t lutIndex = 0;
    // Colour grades, two per task kind in the order colour, number, phrase, letter.
    std::vector<std::string> SourceLuts;
    bool colorGrading = true;

    void Awake() override;
};

}  // namespace dl
