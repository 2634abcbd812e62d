#pragma once
// The keyboard in a run: Left/A and Right/D swipe as a finger would, Escape and P press the pause
// button or resume from the pause menu, and losing the focus pauses the run. Lives on the rig.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Component.h"

namespace dl {

class SwipeController;

class KeyControls : public Component {
public:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // A key swipe is holding the pointer.
    bool swiping() const { return swipeDir_ != 0; }

private:
    void QueueSwipe(int dir);
    void PlaySwipe();
    void TogglePause();
    void PauseRun();

    SwipeController* runner_ = nullptr;
    // One swipe plays while a few more wait; a fixed queue, so a key press never allocates.
    int swipeDir_ = 0, swipeFrame_ = 0;
    std::array<int8_t, 4> queued_{};
    size_t queuedCount_ = 0;
};

}  // namespace dl
