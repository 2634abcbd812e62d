/*
 * Switches the colour-name aid on and off and brings the scene in line with it. The stored
 * preference holds the state: Toggle flips and saves it, then Apply reads it back to update the
 * tiles and the task text, and Show words the button's label.
 */
#include "content/ColourAssist.h"

#include "content/Hud.h"
#include "content/Palette.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "tasks/HueMark.h"
#include "tasks/Tile.h"
#include "track/Runner.h"

namespace dl {

void ColourAssist::Apply(World& world) {
    const bool on = ColourAssistOn(world.prefs());
    for (const auto& go : world.objects())
        if (auto* tile = go->GetComponent<Tile>()) tile->ShowMarks(on);
    // Without a runner, its task text or its generator there is no task to rewrite, though the
    // tiles above are already done.
    Runner* runner = Runner::Instance.get();
    if (!runner || !runner->task || !runner->generator) return;
    const IGenerator& g = *runner->generator;
    if (g.gameType() == GameType::Color && g.correctText())
        WriteColourTask(runner->task->text, *g.correctText(), on);
}

void ColourAssist::Start() {
    Show();
}

void ColourAssist::Toggle() {
    IPreferences& p = world().prefs();
    p.SetInt(kColourAssistKey, ColourAssistOn(p) ? 0 : 1);
    static_cast<void>(p.Save());  // a failed write stays pending and the notice tells the player
    // Comes after SetInt because Apply reads the setting from the preferences.
    Apply(world());
    Show();
}

void ColourAssist::Show() {
    if (label) label->text = ColourAssistOn(world().prefs()) ? "Colour names on" : "Colour names off";
}

namespace content {

ColourAssist& AddColourAssist(GameObject& parent, Vector2 pos) {
    GameObject& button =
        ui::Button(parent, "ColourAssist", "", {0.5f, 0.5f}, pos, {620, 110}, palette::kUiButtonQuiet, {});
    auto* a = button.AddComponent<ColourAssist>();
    button.GetComponent<UIButton>()->onClick = [a] { a->Toggle(); };
    // ui::Button adds the label as its first child.
    a->label = button.transform().GetChild(0)->gameObject().GetComponent<UIText>();
    return *a;
}

}  // namespace content

}  // namespace dl
