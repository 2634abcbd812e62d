#pragma once
// The keyboard and the pad in a run: Left/A, Right/D and the pad's directions swipe as a finger
// would; Escape, P and the pad's Start and B press the pause button or resume from the pause menu;
// losing the focus pauses the run. On the in-run menus the keys and the pad move a focus between the
// buttons (UIFocus). Lives on the rig.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Component.h"

namespace dl {

class SwipeController;
class UIFocus;

class KeyControls : public Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // A key swipe is holding the pointer.
    bool swiping() const { return swipeDir_ != 0; }
    UIFocus* focus() const { return focus_; }

private:
    void QueueSwipe(int dir);
    void PlaySwipe();
    void TogglePause();
    void PauseRun();

    SwipeController* runner_ = nullptr;
    UIFocus* focus_ = nullptr;
    // One swipe plays while a few more wait; a fixed queue, so a key press never allocates.
    int swipeDir_ = 0, swipeFrame_ = 0;
    std::array<int8_t, 4> queued_{};
    size_t queuedCount_ = 0;
};

}  // namespace dl
