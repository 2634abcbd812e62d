#include "content/ui/ColourAssist.h"

#include "content/ui/Widgets.h"
#include "corridor/Runner.h"
#include "engine/PrefKeys.h"
#include "engine/World.h"
#include "tasks/HueMark.h"
#include "tasks/Tile.h"

namespace dl {

void ColourAssist::Apply(World& world) {
    const bool on = ColourAssistOn(world.prefs());
    for (const auto& go : world.objects())
        if (auto* tile = go->GetComponent<Tile>()) tile->ShowMarks(on);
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
    p.SetInt(keys::kColourAssist, ColourAssistOn(p) ? 0 : 1);
    static_cast<void>(p.Save());  // a failed write stays pending and the notice tells the player
    Apply(world());
    Show();
}

void ColourAssist::Show() {
    if (label) label->text = ColourAssistOn(world().prefs()) ? "Colour names on" : "Colour names off";
}

namespace content {

ColourAssist& AddColourAssist(GameObject& parent, Vector2 pos) {
    return ui::Switch<ColourAssist>(parent, "ColourAssist", pos);
}

}  // namespace content

}  // namespace dl
