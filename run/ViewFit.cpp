/*
 * Refits the camera's vertical field of view whenever the window size changes.
 */
#include "run/ViewFit.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace dl {

void ViewFit::Update() {
    const Input& in = world().input();
    if (!camera || (in.screenWidth() == width_ && in.screenHeight() == height_)) return;
    width_ = in.screenWidth();
    height_ = in.screenHeight();
    if (width_ <= 0 || height_ <= 0) return;
    const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
    const float halfH = std::tan(minHorizontalDegrees * Mathf::Deg2Rad * 0.5f);
    // With the defaults, an aspect of 0.5 needs about 100 degrees, which replaces 70; at 1.78
    // about 37 would do, so 70 stays.
    const float needed = 2 * std::atan(halfH / aspect) / Mathf::Deg2Rad;
    camera->fieldOfView = std::max(verticalDegrees, needed);
}

}  // namespace dl
