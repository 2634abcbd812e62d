// The colour assist on the lane labels: the hue's mark under each glyph, shown only while the
// assist is on, switched at once, and never in place of the option text the lanes are judged by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/ColourAssist.h"
#include "engine/PrefKeys.h"
#include "tasks/Hue.h"
#include "tasks/HueMark.h"
#include "tests/tasks/TrackFixture.h"

namespace dl {
namespace {

using testing::ColorOption;
using testing::TileParts;
using testing::TrackScene;

struct Label {
    std::string glyph, mark;
    bool markShown;
    bool operator==(const Label&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Label& l) {
    return os << "{" << l.glyph << ", " << l.mark << ", " << (l.markShown ? "shown" : "hidden") << "}";
}

std::vector<Label> Labels(const TileParts& t) {
    std::vector<Label> out;
    for (size_t i = 0; i < t.meshes.size(); ++i) {
        const TextMesh* mark = t.tile->marks.at(i);
        out.push_back(
            {t.meshes[i]->text, mark->text, mark->enabled() && mark->gameObject().activeInHierarchy()});
    }
    return out;
}

// A colour task revealed on one tile, with the assist stored as the case says.
struct AssistScene {
    TrackScene scene;
    TileParts* tile = nullptr;

    explicit AssistScene(bool assist) {
        scene.prefs.SetInt(keys::kColourAssist, assist ? 1 : 0);
        tile = &scene.LayTile(0);
        scene.task->Set(GameType::Color, {0, 1, 0},
                        {ColorOption('#', 0.62f), ColorOption('@', 0.37f), ColorOption('&', 0.12f)});
        scene.Step();
        RunnerStage::Unlock(*scene.runner);
        scene.Step();
    }
};

TEST(ColourAssistLabels, TheMarkShowsUnderTheGlyphOnlyWhileTheAssistIsOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "assist on" : "assist off");
        AssistScene s(on);
        EXPECT_EQ(Labels(*s.tile),
                  (std::vector<Label>{{"#", "azure 62", on}, {"@", "green 37", on}, {"&", "orange 12", on}}));
        // The glyph keeps its paint; the mark does not depend on it.
        EXPECT_EQ(s.tile->meshes[1]->faceColor, HSVToRGB(0.37f, 0.9f, 0.75f).to32());
    }
}

TEST(ColourAssistLabels, SwitchingAppliesAtOnceToShowingAndPooledTiles) {
    AssistScene s(false);
    TileParts& pooled = s.scene.LayTile(30);
    pooled.root->SetActive(false);

    s.scene.prefs.SetInt(keys::kColourAssist, 1);
    ColourAssist::Apply(s.scene.world);
    for (const Label& l : Labels(*s.tile)) EXPECT_TRUE(l.markShown) << l;
    for (TextMesh* m : pooled.tile->marks) EXPECT_TRUE(m->enabled());

    s.scene.prefs.SetInt(keys::kColourAssist, 0);
    ColourAssist::Apply(s.scene.world);
    for (const Label& l : Labels(*s.tile)) EXPECT_FALSE(l.markShown) << l;
}

TEST(ColourAssistLabels, NumberAndLetterRunsLeaveTheMarksEmpty) {
    TrackScene scene;
    scene.prefs.SetInt(keys::kColourAssist, 1);
    TileParts& t = scene.LayTile(0);
    scene.task->Set(GameType::Symbol, {0, 1, 0}, {"4817", "4812", "4212"});
    scene.Step();
    RunnerStage::Unlock(*scene.runner);
    scene.Step();
    EXPECT_EQ(Labels(t), (std::vector<Label>{{"4817", "", true}, {"4812", "", true}, {"4212", "", true}}));
}

}  // namespace
}  // namespace dl
