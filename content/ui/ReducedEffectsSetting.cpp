#include "content/ui/ReducedEffectsSetting.h"

#include "content/ui/Widgets.h"
#include "engine/PostProcessing.h"
#include "engine/PrefKeys.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace dl {

void ReducedEffectsSetting::Start() {
    Show();
}

void ReducedEffectsSetting::Toggle() {
    IPreferences& p = world().prefs();
    p.SetInt(keys::kReducedEffects, p.GetInt(keys::kReducedEffects) == 1 ? 0 : 1);
    static_cast<void>(p.Save());  // a failed write stays pending and the notice tells the player
    Show();
}

void ReducedEffectsSetting::Show() {
    const bool on = world().prefs().GetInt(keys::kReducedEffects) == 1;
    if (label) label->text = on ? "Calm effects on" : "Calm effects off";
}

namespace content {

ReducedEffectsSetting& AddReducedEffectsSetting(GameObject& parent, Vector2 pos) {
    return ui::Switch<ReducedEffectsSetting>(parent, "ReducedEffects", pos);
}

}  // namespace content

}  // namespace dl
