/*
 * Flips one stored flag on a tap, then reads it back for the label, so the text follows the
 * preferences and not a copy kept here. Start fills the label, which the switch is built with
 * empty.
 */
#include "content/ui/ReducedEffectsSetting.h"

#include "content/ui/Widgets.h"
#include "engine/World.h"
#include "meta/Settings.h"

namespace dl {

void ReducedEffectsSetting::Start() {
    Show();
}

void ReducedEffectsSetting::Toggle() {
    settings::Flip(world().prefs(), settings::kReducedEffects);
    Show();
}

void ReducedEffectsSetting::Show() {
    if (label)
        label->text = settings::IsOn(world().prefs(), settings::kReducedEffects) ? "Calm effects on"
                                                                                 : "Calm effects off";
}

namespace content {

ReducedEffectsSetting& AddReducedEffectsSetting(GameObject& parent, Vector2 pos) {
    return ui::Switch<ReducedEffectsSetting>(parent, "ReducedEffects", pos);
}

}  // namespace content

}  // namespace dl
