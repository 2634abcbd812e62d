#pragma once
// A pickup's sound: its clip at the pickup when the runner takes it. The runner takes a pickup by
// switching it off while touching it; a pickup switched off anywhere else (passed, or cleared with
// the rest of its kind) stays silent.
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace dl {

class PickupSound : public Component {
public:
    const AudioClip* clip = nullptr;
    PickupSound() { runsUpdate_ = false; }

protected:
    void OnDisable() override;
};

}  // namespace dl
