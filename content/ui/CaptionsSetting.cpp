/*
 * Flips a stored choice and words the label from the store again, so the text follows what was
 * kept and not a copy held here.
 */
#include "content/ui/CaptionsSetting.h"

#include "content/ui/Widgets.h"
#include "engine/World.h"

namespace dl {

void KeptSwitch::Toggle() {
    settings::Flip(world().prefs(), kept);
    Name();
}

void KeptSwitch::Name() {
    // Without a label the choice is still flipped and kept.
    if (!label) return;
    label->text = settings::IsOn(world().prefs(), kept) ? onText : offText;
}

namespace content {

KeptSwitch& AddCaptionsSetting(GameObject& parent, Vector2 pos) {
    KeptSwitch& s = ui::Switch<KeptSwitch>(parent, "Captions", pos);
    s.kept = settings::kCaptions;
    s.onText = "Captions on";
    s.offText = "Captions off";
    return s;
}

}  // namespace content

}  // namespace dl
