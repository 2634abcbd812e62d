#include "run/KeyControls.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/UIFocus.h"
#include "engine/World.h"
#include "run/SwipeController.h"

namespace dl {

namespace {

bool Shown(const GameObject* go) {
    return go && go->activeInHierarchy();
}

}  // namespace

void KeyControls::Awake() {
    runner_ = GetComponent<SwipeController>();
}

void KeyControls::Start() {
    if (!runner_) return;
    // The pause menu opens on Resume, the result screen on its continue offer or its medal; Escape
    // is ours here, so the panels have no way back of their own.
    focus_ = gameObject().AddComponent<UIFocus>();
    focus_->scopes.push_back({runner_->menuPanel, runner_->back, nullptr, {}});
    // The settings page opens over the pause menu.
    if (Transform* page = runner_->menuPanel ? runner_->menuPanel->transform().Find("SettingsPage") : nullptr)
        focus_->scopes.push_back({&page->gameObject(), nullptr, nullptr, {}});
    if (runner_->contin.size() > 1)
        focus_->scopes.push_back({runner_->contin[0], runner_->contin[1], nullptr, {}});
    focus_->scopes.push_back({runner_->ending, nullptr, nullptr, {}});
}

void KeyControls::Update() {
    if (!runner_) return;
    const Input& in = world().input();
    if (!in.anyKeyDown()) return;
    // Swipes count over the running corridor only: not on a panel, nor in the frame one comes up or
    // goes away.
    const bool overCorridor = !Shown(runner_->menuPanel);
    for (Key k : {Key::Escape, Key::P, Key::PadStart, Key::PadB})
        if (in.GetKeyDown(k)) {
            TogglePause();
            break;
        }
    if (!overCorridor || Shown(runner_->menuPanel)) return;
    // Each key pressed is a swipe of its own, also two pressed in the same frame.
    for (Key k : {Key::Left, Key::A, Key::PadLeft})
        if (in.GetKeyDown(k)) runner_->Swipe(-1);
    for (Key k : {Key::Right, Key::D, Key::PadRight})
        if (in.GetKeyDown(k)) runner_->Swipe(+1);
}

void KeyControls::TogglePause() {
    if (Shown(runner_->menuPanel)) {
        // Resume only from the pause menu, never from the result screen.
        if (Shown(runner_->back)) runner_->Stop(false);
        return;
    }
    PauseRun();
}

void KeyControls::PauseRun() {
    // As the pause button would: only while it is on screen.
    if (Shown(runner_->pause) && !Shown(runner_->menuPanel)) runner_->Stop(true);
}

void KeyControls::OnApplicationPause(bool paused) {
    if (paused && runner_) PauseRun();
}

}  // namespace dl
