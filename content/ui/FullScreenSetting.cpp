/*
 * Toggle turns the world's flag over, stores it and renames the label, while Update only follows
 * changes made elsewhere.
 */
#include "content/ui/FullScreenSetting.h"

#include "content/ui/Widgets.h"
#include "engine/World.h"
#include "meta/Settings.h"

namespace dl {

void FullScreenSetting::Start() {
    Show();
}

void FullScreenSetting::Update() {
    // F11 may have flipped the flag while the page is open.
    if (world().application().fullscreen != shown_) Show();
}

void FullScreenSetting::Toggle() {
    bool& full = world().application().fullscreen;
    full = !full;
    settings::Keep(world().prefs(), settings::kFullScreen, full);
    Show();
}

void FullScreenSetting::Show() {
    // Recorded even when there is no label, or Update would find a difference and call Show again
    // every frame.
    shown_ = world().application().fullscreen;
    if (label) label->text = shown_ ? "Full screen on" : "Full screen off";
}

namespace content {

FullScreenSetting& AddFullScreenSetting(GameObject& parent, Vector2 pos) {
    return ui::Switch<FullScreenSetting>(parent, "FullScreen", pos);
}

}  // namespace content

}  // namespace dl
