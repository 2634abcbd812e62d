#pragma once
// The scene's full-screen post-processing. Its creation step draws the colour grade and, with it,
// the run's task kind; the values it carries are the engine's, which the front end draws.
#include "engine/Object.h"
#include "engine/PostProcessing.h"

namespace dl {

class ScreenFilter : public PostProcessing {
public:
    static Ref<ScreenFilter> Instance;

    void Awake() override;
};

}  // namespace dl
