/*
 * Rebinds the run's three actions. A button calls Listen, which notes the action and the frame;
 * Update hands the first keyboard key of a later frame to settings::Bind; Show words every label
 * from the stored bindings again.
 */
#include "content/ui/KeySettings.h"

#include <string>

#include "art/Palette.h"
#include "content/ui/Widgets.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace dl {

namespace {
// Indexed by settings::Action, as are the button names in AddKeySettings.
constexpr const char* kNames[settings::kActions] = {"left", "right", "pause"};
}  // namespace

void KeySettings::Start() {
    Show();
}

void KeySettings::Update() {
    if (!listening()) return;
    const Input& in = world().input();
    // The press that began the wait must not answer it: a wait begun in frame 100 takes keys from
    // frame 101 on.
    if (!in.anyKeyDown() || world().time().frameCount <= since_) return;
    const int key = in.firstScancodeDown();
    // A pad's button is no key of the keyboard: the wait goes on.
    if (!key) return;
    // The result is dropped because the wait ends either way, and Show reads back whichever key is
    // bound.
    static_cast<void>(settings::Bind(world().prefs(), static_cast<settings::Action>(listening_), key));
    listening_ = -1;
    Show();
}

void KeySettings::OnDisable() {
    listening_ = -1;
    Show();
}

void KeySettings::Listen(settings::Action a) {
    // One index serves all the buttons, so pressing a second one moves the wait there.
    listening_ = static_cast<int>(a);
    since_ = world().time().frameCount;
    Show();
}

void KeySettings::Show() {
    for (int i = 0; i < settings::kActions; ++i) {
        UIText* label = labels[static_cast<size_t>(i)];
        if (!label) continue;
        const std::string name = kNames[i];
        label->text = i == listening_ ? "press a key"
                                      : name + " " +
                                            settings::KeyName(settings::BoundKey(
                                                world().prefs(), static_cast<settings::Action>(i)));
    }
}

namespace content {

KeySettings& AddKeySettings(GameObject& parent, Vector2 pos) {
    using namespace ui;
    GameObject& row = Rect(parent, "Keys", {0.5f, 0.5f}, pos, {620, 110});
    auto* s = row.AddComponent<KeySettings>();
    const char* names[settings::kActions] = {"KeyLeft", "KeyRight", "KeyPause"};
    for (int i = 0; i < settings::kActions; ++i) {
        const auto a = static_cast<settings::Action>(i);
        // The three buttons land at x -210, 0 and 210, with 10 between them.
        GameObject& b = Button(row, names[i], "", {0.5f, 0.5f}, {static_cast<float>(i - 1) * 210, 0},
                               {200, 110}, palette::kUiButtonQuiet, [s, a] { s->Listen(a); });
        s->labels[static_cast<size_t>(i)] = &ButtonLabel(b);
    }
    return *s;
}

}  // namespace content

}  // namespace dl
