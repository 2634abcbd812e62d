// The colour assist on the runner's task text: the hue's mark beside the glyph while the assist is
// on, rewritten at once when it is switched, and the task the lanes are judged by untouched.
#include <gtest/gtest.h>

#include "content/ui/ColourAssist.h"
#include "engine/Math.h"
#include "engine/PrefKeys.h"
#include "tasks/HueMark.h"
#include "tests/run/RunnerFixture.h"

namespace dl {
namespace {

using testing::RunnerScene;

TEST(ColourAssistBanner, AColourTaskCarriesTheMarkOnlyWhileTheAssistIsOn) {
    struct Case {
        GameType kind;
        const char* correct;
        bool assist;
        const char* shown;
    } cases[] = {
        {GameType::Color, "#0.25", false, "#"},           {GameType::Color, "#0.25", true, "#  lime 25"},
        {GameType::Color, "&0.9", true, "&  rose 90"},    {GameType::Symbol, "4821", true, "4821"},
        {GameType::Text, "only left", true, "only left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.correct) + (c.assist ? ", assist on" : ", assist off"));
        RunnerScene scene;
        scene.prefs.SetInt(keys::kColourAssist, c.assist ? 1 : 0);
        scene.Step();
        scene.generator->kind = c.kind;
        scene.generator->next = c.correct;
        scene.runner->LockLanes();
        scene.Touch("Unlock");
        EXPECT_EQ(scene.taskText->text, c.shown);
        EXPECT_EQ(scene.generator->correctText(), c.correct);
    }
}

TEST(ColourAssistBanner, SwitchingRewritesTheTaskOnShowAtOnce) {
    RunnerScene scene;
    scene.Step();
    scene.generator->kind = GameType::Color;
    scene.generator->next = "$0.62";
    scene.runner->LockLanes();
    scene.Touch("Unlock");
    ASSERT_EQ(scene.taskText->text, "$");
    const Color32 painted = scene.taskText->faceColor;

    scene.prefs.SetInt(keys::kColourAssist, 1);
    ColourAssist::Apply(scene.world);
    EXPECT_EQ(scene.taskText->text, "$  azure 62");
    scene.prefs.SetInt(keys::kColourAssist, 0);
    ColourAssist::Apply(scene.world);
    EXPECT_EQ(scene.taskText->text, "$");
    EXPECT_EQ(scene.taskText->faceColor, painted);
}

}  // namespace
}  // namespace dl
