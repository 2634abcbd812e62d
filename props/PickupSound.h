#pragma once
// A pickup's sound: its clip at the pickup when the runner takes it. The runner takes a pickup by
// switching it off while touching it; a pickup switched off anywhere else (passed, or cleared with
// the rest of its kind) stays silent.
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace dl {

class PickupSound : public Component {
public:
    PickupSound() { runsUpdate_ = false; }
    const AudioClip* clip = nullptr;
    void OnDisable() override;
};

}  // namespace dl
