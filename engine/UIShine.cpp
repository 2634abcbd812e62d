#include "engine/UIShine.h"

#include <cmath>

#include "engine/World.h"

namespace dl {

void UIShine::OnEnable() {
    // Each showing starts with a fresh sweep from the left.
    elapsed_ = 0;
    sweep_ = 0;
}

void UIShine::Update() {
    if (duration <= 0) return;
    elapsed_ = std::fmod(elapsed_ + world().time().deltaTime, static_cast<double>(duration));
    sweep_ = static_cast<float>(elapsed_ / duration);
}

}  // namespace dl
