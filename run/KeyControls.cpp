#include "run/KeyControls.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/UIFocus.h"
#include "engine/World.h"
#include "run/SwipeController.h"

namespace dl {

namespace {

// A tenth of the screen width in all, over two moves: the runner takes it with the first.
constexpr float kSwipeStep = 0.05f;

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
    if (in.anyKeyDown()) {
        // Each key pressed is a swipe of its own, also two pressed in the same frame.
        for (Key k : {Key::Left, Key::A, Key::PadLeft})
            if (in.GetKeyDown(k)) QueueSwipe(-1);
        for (Key k : {Key::Right, Key::D, Key::PadRight})
            if (in.GetKeyDown(k)) QueueSwipe(+1);
        for (Key k : {Key::Escape, Key::P, Key::PadStart, Key::PadB})
            if (in.GetKeyDown(k)) {
                TogglePause();
                break;
            }
    }
    PlaySwipe();
}

void KeyControls::QueueSwipe(int dir) {
    // Only over the running corridor: on a panel the press could land on a button.
    if (Shown(runner_->menuPanel)) return;
    if (queuedCount_ < queued_.size()) queued_[queuedCount_++] = static_cast<int8_t>(dir);
}

void KeyControls::PlaySwipe() {
    Input& in = world().input();
    if (swipeDir_ == 0) {
        // A finger or the mouse already down keeps the pointer; the swipe waits for its release.
        if (queuedCount_ == 0 || in.GetMouseButton()) return;
        // Pressed before a panel came up: over it, the swipe could press a button.
        if (Shown(runner_->menuPanel)) {
            queuedCount_ = 0;
            return;
        }
        swipeDir_ = queued_[0];
        for (size_t i = 1; i < queuedCount_; ++i) queued_[i - 1] = queued_[i];
        --queuedCount_;
        swipeFrame_ = 0;
    }
    // From the centre, one pointer event a frame; the game samples each in the next frame.
    const float w = static_cast<float>(in.screenWidth()), h = static_cast<float>(in.screenHeight());
    const float cx = w * 0.5f, cy = h * 0.5f;
    const float step = w * kSwipeStep * static_cast<float>(swipeDir_);
    switch (swipeFrame_++) {
        case 0:
            in.PointerDown(cx, cy);
            break;
        case 1:
            in.PointerMove(cx + step, cy);
            break;
        case 2:
            in.PointerMove(cx + 2 * step, cy);
            break;
        default:
            in.PointerUp(cx + 2 * step, cy);
            swipeDir_ = 0;
            break;
    }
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
