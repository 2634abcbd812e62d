#include "content/ui/CaptionsSetting.h"

#include "content/ui/Widgets.h"
#include "engine/World.h"
#include "meta/Settings.h"

namespace dl {

void CaptionsSetting::Start() {
    Show();
}

void CaptionsSetting::Toggle() {
    settings::Flip(world().prefs(), settings::kCaptions);
    Show();
}

void CaptionsSetting::Show() {
    if (label) label->text = settings::IsOn(world().prefs(), settings::kCaptions) ? "Captions on" : "Captions off";
}

namespace content {

CaptionsSetting& AddCaptionsSetting(GameObject& parent, Vector2 pos) {
    return ui::Switch<CaptionsSetting>(parent, "Captions", pos);
}

}  // namespace content

}  // namespace dl
