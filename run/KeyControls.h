#pragma once
// The keyboard and the pad in a run: Left/A, Right/D and the pad's directions swipe, through the
// runner's own swipe, in the frame they are read; Escape, P and the pad's Start and B press the pause
// button or resume from the pause menu; losing the focus pauses the run. On the in-run menus the keys
// and the pad move a focus between the buttons (UIFocus). Lives on the rig.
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

    UIFocus* focus() const { return focus_; }

private:
    void TogglePause();
    void PauseRun();

    SwipeController* runner_ = nullptr;
    UIFocus* focus_ = nullptr;
};

}  // namespace dl
