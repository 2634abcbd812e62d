// The picture's quality on the settings page, through the whole headless game: the pointer, the
// pad and the keys each step it round auto, low and high; it is kept, read back on the next visit,
// and a kept value that is no level reads as auto.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/PrefKeys.h"
#include "engine/Quality.h"
#include "engine/UI.h"
#include "engine/UIFocus.h"
#include "engine/World.h"
#include "meta/Settings.h"
#include "tests/support/GameHarness.h"

namespace dl {
namespace {

struct QualityPage : testing::GameHarness {
    explicit QualityPage(int kept = -1) : GameHarness(7) {
        prefs.SetInt(keys::kPlayed, 3);
        if (kept >= 0) prefs.SetInt(keys::kQuality, kept);
        Run("frames 2\nclick Settings\nframes 1");
    }
    std::string Label() {
        GameObject* b = world().Find("Quality");
        return b ? b->transform().GetChild(0)->gameObject().GetComponent<UIText>()->text : "(hidden)";
    }
    std::string Focused() {
        UIFocus* f = world().FindObjectOfType<UIFocus>();
        return f && f->focused() ? f->focused()->gameObject().name : "(none)";
    }
};

TEST(QualitySetting, EachWayOfPressingStepsRoundTheLevelsAndKeepsThem) {
    struct Way {
        const char* name;
        const char* reach;  // from the page as it opens to the switch, or nothing for the pointer
        const char* press;
    };
    const Way ways[] = {
        {"pointer", "", "click Quality\nframes 1"},
        {"pad", "key pad-up\nframes 1\nkey pad-up\nframes 1\nkey pad-up\nframes 1", "key pad-a\nframes 1"},
        {"keys", "key up\nframes 1\nkey up\nframes 1\nkey up\nframes 1", "key enter\nframes 1"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        QualityPage p;
        EXPECT_EQ(p.Label(), "Quality auto");
        p.Run(way.reach);
        if (*way.reach) {
            // Up from the way back: the keys' row, then this, below the text size.
            ASSERT_EQ(p.Focused(), "Quality");
            p.Run("key pad-up\nframes 1");
            EXPECT_EQ(p.Focused(), "TextSize");
            p.Run("key pad-down\nframes 1");
            ASSERT_EQ(p.Focused(), "Quality");
        }
        const struct {
            int kept;
            const char* label;
        } steps[] = {{1, "Quality low"}, {2, "Quality high"}, {0, "Quality auto"}};
        for (const auto& step : steps) {
            const int saves = p.prefs.saves();
            p.Run(way.press);
            EXPECT_EQ(p.prefs.GetInt(keys::kQuality, -1), step.kept);
            EXPECT_EQ(p.Label(), step.label);
            EXPECT_GT(p.prefs.saves(), saves);
        }
    }
}

TEST(QualitySetting, AKeptLevelReadsBackAndAnythingElseReadsAsAuto) {
    const struct {
        int kept;
        Quality read;
        const char* label;
    } cases[] = {
        {0, Quality::Auto, "Quality auto"},  {1, Quality::Low, "Quality low"},
        {2, Quality::High, "Quality high"},  {3, Quality::Auto, "Quality auto"},
        {-4, Quality::Auto, "Quality auto"}, {1000, Quality::Auto, "Quality auto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        QualityPage p(c.kept);
        EXPECT_EQ(settings::KeptQuality(p.prefs), c.read);
        EXPECT_EQ(p.Label(), c.label);
        // The next step goes on from what it read as, and writes a level.
        p.Run("click Quality\nframes 1");
        EXPECT_EQ(p.prefs.GetInt(keys::kQuality, -1), (static_cast<int>(c.read) + 1) % kQualities);
    }
}

}  // namespace
}  // namespace dl
