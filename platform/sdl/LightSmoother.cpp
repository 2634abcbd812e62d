/*
 * Eases each light's drawn intensity towards its real one, matching lights between calls by
 * pointer and rewriting the caller's list in place.
 */
#include "platform/sdl/LightSmoother.h"

#include <cmath>

namespace dl::sdl {

void LightSmoother::Apply(std::vector<FrameCollector::LightItem>& lights, double time) {
    // The first call, or time running backwards, counts as no time passed, so levels hold.
    const double dt = last_ < 0 || time < last_ ? 0 : time - last_;
    last_ = time;
    // A step of 0.3 s closes about 63% of the gap, whatever the frame rate.
    const float k = 1 - std::exp(-static_cast<float>(dt) / kSeconds);
    for (int i = 0; i < used_; ++i) slots_[static_cast<size_t>(i)].seen = false;
    for (auto& item : lights) {
        Slot* slot = nullptr;
        for (int i = 0; i < used_ && !slot; ++i)
            if (slots_[static_cast<size_t>(i)].light == item.light) slot = &slots_[static_cast<size_t>(i)];
        if (!slot) {
            // With every slot taken, further lights keep their own intensity, unsmoothed.
            if (used_ == kSlots) continue;
            // A light that comes into view starts where it stands.
            slot = &slots_[static_cast<size_t>(used_++)];
            *slot = {item.light, item.intensity, true};
            continue;
        }
        slot->level += (item.intensity - slot->level) * k;
        slot->seen = true;
        item.intensity = slot->level;
    }
    // Lights gone from the scene give up their places.
    int kept = 0;
    for (int i = 0; i < used_; ++i)
        if (slots_[static_cast<size_t>(i)].seen)
            slots_[static_cast<size_t>(kept++)] = slots_[static_cast<size_t>(i)];
    used_ = kept;
}

}  // namespace dl::sdl
