// The colour assist, calmer effects and full-screen switches of the settings page, played through the whole
// game: each switches, is stored, and takes effect at once, in the menu and in a colour run's pause menu.
#include <gtest/gtest.h>

#include <string>

#include "content/ui/FullScreenSetting.h"
#include "engine/PostProcessing.h"
#include "engine/PrefKeys.h"
#include "engine/UI.h"
#include "run/SwipeController.h"
#include "tasks/Hue.h"
#include "tasks/HueMark.h"
#include "tasks/Tile.h"
#include "tests/support/GameHarness.h"

namespace dl {
namespace {

std::string LabelOf(World& w, const char* button) {
    GameObject* b = w.Find(button);
    if (!b) return "<no " + std::string(button) + ">";
    return b->transform().GetChild(0)->gameObject().GetComponent<UIText>()->text;
}

TEST(SettingsSwitches, EachSwitchFlipsItsSettingAndStoresIt) {
    testing::GameHarness h(1);
    h.Run("frames 5\nclick Settings\n");
    World& w = h.world();
    EXPECT_EQ(LabelOf(w, "ColourAssist"), "Colour names off");
    EXPECT_EQ(LabelOf(w, "FullScreen"), "Full screen off");
    EXPECT_EQ(LabelOf(w, "ReducedEffects"), "Calm effects off");

    for (int on : {1, 0}) {
        SCOPED_TRACE(on ? "switched on" : "switched off again");
        const int saves = h.prefs.saves();
        h.Run("click ColourAssist\nclick FullScreen\nclick ReducedEffects\nframes 1\n");
        EXPECT_EQ(h.prefs.GetInt(keys::kColourAssist, -1), on);
        EXPECT_EQ(h.prefs.GetInt(keys::kReducedEffects, -1), on);
        EXPECT_EQ(LabelOf(w, "ReducedEffects"), on ? "Calm effects on" : "Calm effects off");
        EXPECT_EQ(h.prefs.GetInt(keys::kFullScreen, -1), on);
        EXPECT_GE(h.prefs.saves(), saves + 3);
        EXPECT_EQ(w.application().fullscreen, on == 1);
        EXPECT_EQ(LabelOf(w, "ColourAssist"), on ? "Colour names on" : "Colour names off");
        EXPECT_EQ(LabelOf(w, "FullScreen"), on ? "Full screen on" : "Full screen off");
    }

    // F11 flips the same flag; the switch shows it while the page is open.
    w.application().fullscreen = true;
    h.Run("frames 1\n");
    EXPECT_EQ(LabelOf(w, "FullScreen"), "Full screen on");
}

// Every showing lane label of the run's active tiles: its glyph, the glyph's option and its mark.
struct Shown {
    int labels = 0, marked = 0, wrongMarks = 0;
};
Shown ShownLabels(World& w) {
    Shown s;
    const IGenerator& g = *SwipeController::Instance->generator;
    for (Tile* t : w.FindObjectsOfType<Tile>())
        for (size_t i = 0; i < 3; ++i) {
            if (!t->texts[i]->activeSelf()) continue;
            ++s.labels;
            const TextMesh& mark = *t->marks.at(i);
            if (mark.enabled()) ++s.marked;
            std::string want;
            WriteHueMark(want, *g.text()->at(i));
            if (mark.text != want || t->text[i]->text != OptionGlyph(*g.text()->at(i))) ++s.wrongMarks;
        }
    return s;
}

TEST(SettingsSwitches, TheAssistSwitchedInAColourRunsPauseMenuMarksTheLabelsAtOnce) {
    testing::GameHarness h(3);  // a colour run
    h.prefs.SetInt("played", 3);
    World& w = h.world();
    h.Run("frames 5\nclick Start\n");
    auto lanesOpen = [&] {
        SwipeController* r = SwipeController::Instance.get();
        return r && r->generator && r->generator->correctText() && !r->locking && ShownLabels(w).labels > 0;
    };
    ASSERT_TRUE(h.StepUntil(60 * 30, lanesOpen, "the first open lanes"));
    SwipeController& runner = *SwipeController::Instance;
    ASSERT_EQ(runner.generator->gameType(), GameType::Color);
    const std::string correct = *runner.generator->correctText();
    EXPECT_EQ(ShownLabels(w).marked, 0);
    EXPECT_EQ(runner.task->text, OptionGlyph(correct));

    h.Run("click Pause\nclick Settings\nclick ColourAssist\n");
    const Shown on = ShownLabels(w);
    EXPECT_EQ(on.marked, on.labels);
    EXPECT_EQ(on.wrongMarks, 0);
    std::string banner;
    WriteColourTask(banner, correct, true);
    EXPECT_EQ(runner.task->text, banner);
    EXPECT_EQ(*runner.generator->correctText(), correct);

    // The next gates mark their labels as they reveal them.
    h.Run("click SettingsClose\nclick Back\n");
    int gates = 0;
    for (std::string last = correct; gates < 3;) {
        ASSERT_TRUE(h.StepUntil(
            60 * 30, [&] { return lanesOpen() && *runner.generator->correctText() != last; },
            "the next gate"));
        last = *runner.generator->correctText();
        ++gates;
        const Shown next = ShownLabels(w);
        EXPECT_EQ(next.marked, next.labels);
        EXPECT_EQ(next.wrongMarks, 0);
        WriteColourTask(banner, last, true);
        EXPECT_EQ(runner.task->text, banner);
    }
}

}  // namespace
}  // namespace dl
