#include "engine/PostProcessing.h"

#include "engine/World.h"

namespace dl {

void PostProcessing::OnEnable() {
    // The first one enabled keeps the picture; a duplicate on its way out must not take it over.
    RenderSettings& rs = world().renderSettings();
    if (!rs.postProcessing) rs.postProcessing = this;
}

void PostProcessing::OnDisable() {
    RenderSettings& rs = world().renderSettings();
    if (rs.postProcessing == this) rs.postProcessing = nullptr;
}

}  // namespace dl
