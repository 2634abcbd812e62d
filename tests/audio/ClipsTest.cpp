// Every clip the game plays is made by code at start-up: present, audible, its own, and shaped to
// start, end or loop without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "content/scenes/Scenes.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "meta/MenuScript.h"
#include "monsters/AllClips.h"
#include "run/SwipeController.h"
#include "tasks/Door.h"

namespace dl {
namespace {

float Rms(const std::vector<float>& d) {
    double s = 0;
    for (float x : d) s += static_cast<double>(x) * x;
    return d.empty() ? 0 : static_cast<float>(std::sqrt(s / static_cast<double>(d.size())));
}

TEST(Clips, EveryClipTheGamePlaysIsMadeAudibleAndItsOwn) {
    clips::MakeSounds();
    struct Case {
        const char* name;
        bool loops;
    } cases[] = {
        {"run_track", true},     {"heartbeat", true},      {"fatal_hit", false},
        {"hit", false},          {"end_track", false},     {"sting", false},
        {"door_creak", false},   {"door_lock", false},     {"monsters_out", false},
        {"lane_clear", false},   {"coin_pickup", false},   {"medkit_pickup", false},
        {"cobra_rattle", false}, {"cobra_strike", false},  {"slender_static", false},
        {"shark_splash", false}, {"spider_skitter", true}, {"spider_hiss", false},
        {"siren_call", false},   {"siren_reveal", false},  {"mum_flash", false},
        {"mum_scream", false},   {"clown_walk", true},     {"clown_laugh", false},
        {"clown_scream", false}, {"run_start", false},     {"click", false},
        {"pack_open", false},    {"page_turn", false},     {"menu_theme", true},
        {"pack_close", false},
    };
    EXPECT_EQ(clips::All().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AudioClip* clip = clips::ByName(c.name);
        ASSERT_NE(clip, nullptr);
        ASSERT_NE(clip->sound, nullptr);
        const AudioSamples& s = *clip->sound;
        ASSERT_GT(s.rate, 0);
        // Headless runs time a clip by its length; the sound must last exactly as long.
        EXPECT_NEAR(static_cast<double>(s.data.size()) / s.rate, clip->length, 1.0 / s.rate);
        EXPECT_GT(Rms(s.data), 0.02f) << "silent";
        const float peak = std::fabs(*std::max_element(
            s.data.begin(), s.data.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        EXPECT_LE(peak, 0.95f);
        if (c.loops) {
            EXPECT_LT(std::fabs(s.data.back() - s.data.front()), 0.05f) << "a seam in the loop";
        } else {
            EXPECT_LT(std::fabs(s.data.front()), 0.02f) << "starts with a click";
            EXPECT_LT(std::fabs(s.data.back()), 0.02f) << "ends with a click";
        }
    }
    std::set<std::string> names;
    for (const AudioClip* a : clips::All()) {
        EXPECT_TRUE(names.insert(a->name).second) << a->name << " twice";
        for (const AudioClip* b : clips::All()) {
            if (a != b) {
                EXPECT_NE(a->sound->data, b->sound->data) << a->name << " sounds as " << b->name;
            }
        }
    }
    EXPECT_EQ(clips::MakeSounds(), 0) << "made once";
}

// What the scenes hand the runner, the doors and the menus all has a sound to play.
TEST(Clips, TheScenesPlayOnlyClipsWithSound) {
    clips::MakeSounds();
    MemoryPreferences prefs;
    Game game(prefs);
    HeadlessDriver driver(game);
    driver.SetStartScene(content::kRunScene);
    driver.Step(2);
    World& w = game.world();
    auto heardAll = [](const std::vector<const AudioClip*>& list) {
        for (const AudioClip* c : list)
            if (!c || !c->sound || c->sound->data.empty()) return false;
        return true;
    };
    const SwipeController* r = SwipeController::Instance.get();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(heardAll(r->endSound));
    ASSERT_GE(r->asrc.size(), 2u);
    EXPECT_TRUE(heardAll({r->asrc[0]->clip, r->asrc[1]->clip}));
    EXPECT_TRUE(r->asrc[0]->music && r->asrc[1]->music);
    const auto doors = w.FindObjectsOfType<Door>();
    ASSERT_FALSE(doors.empty());
    for (const Door* d : doors) EXPECT_TRUE(heardAll({d->clip}));
    const MenuScript* menu = w.FindObjectOfType<MenuScript>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->clips.size(), 4u);
    EXPECT_TRUE(heardAll(menu->clips));
}

}  // namespace
}  // namespace dl
