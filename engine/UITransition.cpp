#include "engine/UITransition.h"

#include "engine/World.h"

namespace dl {

void UITransition::Show() {
    playing_ = Animation::Show;
    elapsed_ = 0;
    factor = 0;
}

void UITransition::Hide() {
    playing_ = Animation::Hide;
    elapsed_ = 0;
    factor = 1;
}

void UITransition::Update() {
    if (playing_ == Animation::None) return;
    elapsed_ += world().time().deltaTime;
    // Measured from the start rather than summed per frame, so the end comes on the frame it is due.
    const float t = duration > 0 ? static_cast<float>(elapsed_ / duration) : 1.0f;
    const float done = Mathf::Clamp01(t);
    factor = playing_ == Animation::Show ? done : 1 - done;
    if (done >= 1) playing_ = Animation::None;
}

}  // namespace dl
