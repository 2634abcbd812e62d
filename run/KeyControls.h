#pragma once
// The keyboard and the pad in a run: the arrows, the player's left and right keys (A and D unless
// placed elsewhere) and the pad's directions swipe, through the runner's own swipe, in the frame
// they are read; Escape, the player's pause key (P) and the pad's Start and B press the pause
// button or resume from the pause menu; losing the focus pauses the run. On the in-run menus the keys
// and the pad move a focus between the buttons (UIFocus). Lives on the rig.
#include <vector>

#include "engine/Component.h"
#include "engine/UIFocus.h"

namespace dl {

class SwipeController;

class KeyControls : public Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    UIFocus* focus() const { return focus_; }
    // Panels that open over the in-run menus (the shop, the store's sheet, the advert), lowest
    // first, set by the scene. While one with a way back is up, Escape and B are its, not the pause's.
    std::vector<UIFocus::Scope> overlays;

private:
    void TogglePause();
    void PauseRun();
    bool PanelWithItsWayBack() const;

    SwipeController* runner_ = nullptr;
    UIFocus* focus_ = nullptr;
    GameObject* menuButton_ = nullptr;
};

}  // namespace dl
