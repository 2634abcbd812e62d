#include "run/KeyControls.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/UIFocus.h"
#include "engine/World.h"
#include "meta/Settings.h"
#include "run/SwipeController.h"

namespace dl {

namespace {

bool Shown(const GameObject* go) {
    return go && go->activeInHierarchy();
}

GameObject* Child(const GameObject* parent, const char* name) {
    Transform* t = parent ? parent->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

void KeyControls::Awake() {
    runner_ = GetComponent<SwipeController>();
}

void KeyControls::Start() {
    if (!runner_) return;
    // The pause menu opens on Resume, where Escape and B are ours; the result screen on its continue
    // offer or its medal, and its way back is Menu, which a first Escape or B only takes the focus to:
    // a stray press must not throw a continue away.
    focus_ = gameObject().AddComponent<UIFocus>();
    GameObject* panel = runner_->menuPanel;
    menuButton_ = Child(panel, "Menu");
    focus_->scopes.push_back({.root = panel, .first = runner_->back, .backFocusesFirst = true});
    // The settings page opens over the pause menu.
    if (GameObject* page = Child(panel, "SettingsPage"))
        focus_->scopes.push_back({.root = page, .back = Child(page, "SettingsClose")});
    if (runner_->contin.size() > 1)
        focus_->scopes.push_back({.root = runner_->contin[0],
                                  .first = runner_->contin[1],
                                  .back = menuButton_,
                                  .backFocusesFirst = true});
    focus_->scopes.push_back({.root = runner_->ending, .back = Child(runner_->ending, "EndingMenu")});
    focus_->scopes.insert(focus_->scopes.end(), overlays.begin(), overlays.end());
}

void KeyControls::Update() {
    if (!runner_) return;
    const Input& in = world().input();
    if (!in.anyKeyDown()) return;
    // Swipes count over the running corridor only: not on a panel, nor in the frame one comes up or
    // goes away.
    const bool overCorridor = !Shown(runner_->menuPanel);
    // The player's own keys by their place; the arrows, Escape and the pad stay as they are.
    IPreferences& prefs = world().prefs();
    const bool pauseKey = in.GetScancodeDown(settings::BoundKey(prefs, settings::Action::Pause)) ||
                          in.GetKeyDown(Key::Escape) || in.GetKeyDown(Key::PadStart) ||
                          in.GetKeyDown(Key::PadB);
    if (pauseKey && !PanelWithItsWayBack()) TogglePause();
    // Read after the pause: B that opens the pause menu must not also reach for its Menu button.
    if (focus_) focus_->scopes.front().back = Shown(runner_->back) ? nullptr : menuButton_;
    if (!overCorridor || Shown(runner_->menuPanel)) return;
    // Each key pressed is a swipe of its own, also two pressed in the same frame.
    for (Key k : {Key::Left, Key::PadLeft})
        if (in.GetKeyDown(k)) runner_->Swipe(-1);
    if (in.GetScancodeDown(settings::BoundKey(prefs, settings::Action::Left))) runner_->Swipe(-1);
    for (Key k : {Key::Right, Key::PadRight})
        if (in.GetKeyDown(k)) runner_->Swipe(+1);
    if (in.GetScancodeDown(settings::BoundKey(prefs, settings::Action::Right))) runner_->Swipe(+1);
}

bool KeyControls::PanelWithItsWayBack() const {
    if (!focus_) return false;
    for (size_t i = 1; i < focus_->scopes.size(); ++i)
        if (focus_->scopes[i].back && Shown(focus_->scopes[i].root)) return true;
    return false;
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
