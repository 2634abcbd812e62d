// Every clip the game plays is made by code at start-up: present, audible, its own, and shaped to
// start, end or loop without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

// The squares are summed in double, since a float total would lose small samples over a long clip.
// Empty data gives 0 instead of dividing by zero.
float Rms(const std::vector<float>& d) {
    double s = 0;
    for (float x : d) s += static_cast<double>(x) * x;
    return d.empty() ? 0 : static_cast<float>(std::sqrt(s / static_cast<double>(d.size())));
}

// One channel of a clip, its samples in order.
std::vector<float> Channel(const AudioSamples& s, int ch) {
    std::vector<float> out(s.frames());
    const size_t n = static_cast<size_t>(s.channels);
    for (size_t i = 0; i < out.size(); ++i) out[i] = s.data[i * n + static_cast<size_t>(ch)];
    return out;
}

// The correlation of a stereo clip's left and right: 1 for a mono sound in both ears.
double Correlation(const AudioSamples& s) {
    const std::vector<float> l = Channel(s, 0), r = Channel(s, s.channels - 1);
    double lr = 0, ll = 0, rr = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        lr += static_cast<double>(l[i]) * r[i];
        ll += static_cast<double>(l[i]) * l[i];
        rr += static_cast<double>(r[i]) * r[i];
    }
    return ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : 1;
}

TEST(Clips, EveryClipTheGamePlaysIsMadeAudibleAndItsOwn) {
    clips::MakeSounds();
    struct Case {
        const char* name;
        bool loops;
    } cases[] = {
        {"run_track", true},
        {"run_strings", true},
        {"run_drums", true},
        {"heartbeat", true},
        {"fatal_hit", false},
        {"hit", false},
        {"end_track", false},
        {"sting", false},
        {"door_creak", false},
        {"door_lock", false},
        {"monsters_out", false},
        {"lane_clear", false},
        {"coin_pickup", false},
        {"medkit_pickup", false},
        {"cobra_rattle", false},
        {"cobra_strike", false},
        {"slender_static", false},
        {"shark_splash", false},
        {"spider_skitter", true},
        {"spider_hiss", false},
        {"siren_call", false},
        {"siren_reveal", false},
        {"mum_flash", false},
        {"mum_scream", false},
        {"clown_walk", true},
        {"clown_laugh", false},
        {"clown_scream", false},
        {"run_start", false},
        {"click", false},
        {"pack_open", false},
        {"page_turn", false},
        {"menu_theme", true},
        {"pack_close", false},
        // The kinds' approaches loop while they are out; their strikes play once.
        {"alien_chitter", true},
        {"alien_lunge", false},
        {"banshee_moan", true},
        {"banshee_wail", false},
        {"drago_wings", true},
        {"drago_roar", false},
        {"jeerachi_creak", true},
        {"jeerachi_shriek", false},
        {"nun_chant", true},
        {"nun_whisper", false},
        {"sarancha_swarm", true},
        {"sarancha_screech", false},
        {"scp196_drag", true},
        {"scp196_shriek", false},
        {"titan_steps", true},
        {"titan_bellow", false},
        {"trex_steps", true},
        {"trex_roar", false},
        {"wendigo_breath", true},
        {"wendigo_screech", false},
        {"zubear_huff", true},
        {"zubear_roar", false},
    };
    EXPECT_EQ(clips::All().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AudioClip* clip = clips::ByName(c.name);
        ASSERT_NE(clip, nullptr);
        ASSERT_NE(clip->sound, nullptr);
        const AudioSamples& s = *clip->sound;
        ASSERT_GT(s.rate, 0);
        // Headless runs time a clip by its length; the sound, or each take of it, must last exactly
        // as long.
        ASSERT_GE(s.takes, 1);
        EXPECT_EQ(s.frames() % static_cast<size_t>(s.takes), 0u);
        EXPECT_NEAR(static_cast<double>(s.frames()) / s.takes / s.rate, clip->length, 1.0 / s.rate);
        EXPECT_GT(Rms(s.data), 0.02f) << "silent";
        const float peak = std::fabs(*std::max_element(
            s.data.begin(), s.data.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        EXPECT_LE(peak, 0.95f);
        for (int ch = 0; ch < s.channels; ++ch) {
            SCOPED_TRACE(ch);
            const std::vector<float> d = Channel(s, ch);
            if (c.loops) {
                // Across the seam the sound steps no further than it does between most of its samples.
                std::vector<float> steps(d.size() - 1);
                for (size_t i = 0; i + 1 < d.size(); ++i) steps[i] = std::fabs(d[i + 1] - d[i]);
                std::nth_element(steps.begin(),
                                 steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100),
                                 steps.end());
                const float usual = std::max(0.01f, steps[steps.size() * 99 / 100]);
                EXPECT_LT(std::fabs(d.back() - d.front()), usual) << "a seam in the loop";
            } else {
                EXPECT_LT(std::fabs(d.front()), 0.02f) << "starts with a click";
                EXPECT_LT(std::fabs(d.back()), 0.02f) << "ends with a click";
            }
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

// A second-order section of the usual cookbook, as a high or a low pass at the Butterworth Q.
struct Biquad {
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(bool high, double hz, double rate) {
        const double w = 6.283185307179586 * hz / rate, c = std::cos(w),
                     alpha = std::sin(w) / (2 * 0.7071067811865476);
        const double a0 = 1 + alpha;
        b0 = (high ? (1 + c) / 2 : (1 - c) / 2) / a0;
        b1 = (high ? -(1 + c) : 1 - c) / a0;
        b2 = b0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }
    double Run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The share of a sound's energy between 200 Hz and 4 kHz, the band a phone's speaker plays, through
// fourth-order edges.
double PresenceShare(const AudioSamples& s) {
    const double rate = s.rate;
    Biquad h1(true, 200, rate), h2(true, 200, rate), l1(false, 4000, rate), l2(false, 4000, rate);
    double all = 0, band = 0;
    // A stereo clip as both its ears together.
    std::vector<float> mono = Channel(s, 0);
    if (s.channels == 2)
        for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (mono[i] + s.data[2 * i + 1]);
    for (float x : mono) {
        const double y = l2.Run(l1.Run(h2.Run(h1.Run(x))));
        all += static_cast<double>(x) * x;
        band += y * y;
    }
    return all > 0 ? band / all : 0;
}

TEST(Clips, EveryClipCarriesEnergyWhereASmallSpeakerPlays) {
    clips::MakeSounds();
    for (const AudioClip* c : clips::All()) {
        const double share = PresenceShare(*c->sound);
        std::printf("presence %-18s %5.1f %%\n", c->name.c_str(), 100 * share);
        EXPECT_GE(share, 0.3) << c->name << ": too little of it between 200 Hz and 4 kHz";
    }
}

// The music is made in stereo and wide, its players placed apart; everything placed in the world is
// mono, for the mixer to place.
TEST(Clips, TheMusicIsWideStereoAndEverythingElseMono) {
    clips::MakeSounds();
    const std::set<std::string> music = {"menu_theme", "run_track", "run_strings", "run_drums", "end_track"};
    for (const AudioClip* c : clips::All()) {
        SCOPED_TRACE(c->name);
        if (!music.count(c->name)) {
            EXPECT_EQ(c->sound->channels, 1);
            continue;
        }
        ASSERT_EQ(c->sound->channels, 2);
        const double k = Correlation(*c->sound);
        std::printf("correlation %-12s %.3f\n", c->name.c_str(), k);
        EXPECT_LT(k, 0.9) << "as good as mono";
        EXPECT_GT(k, 0.0) << "the ears out of phase";
        // Neither ear carries the music alone.
        const float l = Rms(Channel(*c->sound, 0)), r = Rms(Channel(*c->sound, 1));
        EXPECT_NEAR(l / r, 1.0f, 0.3f);
    }
}

// What the scenes hand the runner, the doors and the menus all has a sound to play.
TEST(Clips, TheScenesPlayOnlyClipsWithSound) {
    // Called again here because this test may run alone or before the one above.
    clips::MakeSounds();
    MemoryPreferences prefs;
    Game game(prefs);
    HeadlessDriver driver(game);
    driver.SetStartScene(content::kRunScene);
    // The scene has to be loaded and stepped before the runner, the doors and the menu can be
    // found.
    driver.Step(2);
    World& w = game.world();
    // An empty list passes, which is why the menu's clips are also counted below. A null clip, one
    // without a sound and one with no samples all fail.
    auto heardAll = [](const std::vector<const AudioClip*>& list) {
        for (const AudioClip* c : list)
            if (!c || !c->sound || c->sound->data.empty()) return false;
        return true;
    };
    const SwipeController* r = SwipeController::Instance.get();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(heardAll(r->endSound));
    // This must stop the test when it fails, because the next lines index the first two sources.
    ASSERT_GE(r->asrc.size(), 2u);
    EXPECT_TRUE(heardAll({r->asrc[0]->clip, r->asrc[1]->clip}));
    EXPECT_TRUE(r->asrc[0]->music && r->asrc[1]->music);
    const auto doors = w.FindObjectsOfType<Door>();
    ASSERT_FALSE(doors.empty());
    for (const Door* d : doors) EXPECT_TRUE(heardAll({d->clip}));
    // The menu script is looked up in the run scene's world, so this covers the menus met during a
    // run.
    const MenuScript* menu = w.FindObjectOfType<MenuScript>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->clips.size(), 4u);
    EXPECT_TRUE(heardAll(menu->clips));
}

}  // namespace
}  // namespace dl
