/*
 * Flips the colour names choice, then brings what is already on show into line with it: the tiles
 * first, then the runner's task text, and last the switch's own label.
 */
#include "content/ui/ColourAssist.h"

#include "content/ui/Widgets.h"
#include "corridor/Runner.h"
#include "engine/World.h"
#include "meta/Settings.h"
#include "tasks/HueMark.h"
#include "tasks/Tile.h"

namespace dl {

void ColourAssist::Apply(World& world) {
    const bool on = ColourAssistOn(world.prefs());
    for (const auto& go : world.objects())
        if (auto* tile = go->GetComponent<Tile>()) tile->ShowMarks(on);
    Runner* runner = Runner::Instance.get();
    // The tiles are done by now, so a scene without a runner, task label or generator loses only
    // the text update.
    if (!runner || !runner->task || !runner->generator) return;
    const IGenerator& g = *runner->generator;
    if (g.gameType() == GameType::Color && g.correctText())
        WriteColourTask(runner->task->text, *g.correctText(), on);
}

void ColourAssist::Start() {
    Show();
}

void ColourAssist::Toggle() {
    settings::Flip(world().prefs(), settings::kColourAssist);
    // Apply reads the stored choice, so the flip has to come first.
    Apply(world());
    Show();
}

void ColourAssist::Show() {
    if (label)
        label->text =
            settings::IsOn(world().prefs(), settings::kColourAssist) ? "Colour names on" : "Colour names off";
}

namespace content {

ColourAssist& AddColourAssist(GameObject& parent, Vector2 pos) {
    return ui::Switch<ColourAssist>(parent, "ColourAssist", pos);
}

}  // namespace content

}  // namespace dl
