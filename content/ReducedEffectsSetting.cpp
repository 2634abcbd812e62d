/*
 * Keeps a button's caption in step with a stored preference. The preference is the only record of
 * the choice: a click flips and saves it, then Show reads it back to pick the caption.
 */
#include "content/ReducedEffectsSetting.h"

#include "content/Hud.h"
#include "content/Palette.h"
#include "engine/PostProcessing.h"
#include "engine/Preferences.h"
#include "engine/UIButton.h"
#include "engine/World.h"

namespace dl {

void ReducedEffectsSetting::Start() {
    Show();
}

void ReducedEffectsSetting::Toggle() {
    IPreferences& p = world().prefs();
    // Only 1 counts as on, so any other stored value becomes 1 at the next click.
    p.SetInt(PostProcessing::kReducedEffectsKey, p.GetInt(PostProcessing::kReducedEffectsKey) == 1 ? 0 : 1);
    static_cast<void>(p.Save());  // a failed write stays pending and the notice tells the player
    Show();
}

void ReducedEffectsSetting::Show() {
    const bool on = world().prefs().GetInt(PostProcessing::kReducedEffectsKey) == 1;
    if (label) label->text = on ? "Calm effects on" : "Calm effects off";
}

namespace content {

ReducedEffectsSetting& AddReducedEffectsSetting(GameObject& parent, Vector2 pos) {
    GameObject& button =
        ui::Button(parent, "ReducedEffects", "", {0.5f, 0.5f}, pos, {620, 110}, palette::kUiButtonQuiet, {});
    auto* s = button.AddComponent<ReducedEffectsSetting>();
    button.GetComponent<UIButton>()->onClick = [s] { s->Toggle(); };
    // The caption is the button's first child, so that child has to carry the UIText.
    s->label = button.transform().GetChild(0)->gameObject().GetComponent<UIText>();
    return *s;
}

}  // namespace content

}  // namespace dl
