// What a player hears of the scares, as the state dump tells it: the scare that has the runner in
// its lane silences the run's tracks (the siren the second, the flashes both), and a scare put in
// another lane leaves them playing. And what it is heard by: its reveal and its catch.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Json.h"
#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Records.h"

namespace dl {
namespace {

std::string OnlyUnlocked(std::string_view id) {
    return testing::UnlockingRecord({id});
}

// The runner's two track mutes in a dump.
std::pair<bool, bool> Muted(const std::string& dump) {
    const auto parsed = json::Parse(dump);
    const std::optional<json::Value>& v = parsed.value;
    const std::string& error = parsed.error;
    const json::Object* runner = v && v->object() ? v->object()->at("runner").object() : nullptr;
    const json::Array* muted = runner ? runner->at("muted").array() : nullptr;
    if (!muted || muted->size() < 2) {
        ADD_FAILURE() << "no track mutes in the dump: " << error;
        return {false, false};
    }
    return {std::get<bool>((*muted)[0].v), std::get<bool>((*muted)[1].v)};
}

struct Heard {
    bool first = false, second = false;  // ever muted, in any dump
    std::set<std::string> clips;         // every clip played, by a source or as a one-shot
};

// Plays the first door of a run with only `id` unlocked, in a wrong lane or in a right one, and
// reads the dump every few frames for `seconds`.
Heard PlayFirstDoor(const char* id, bool intoItsLane, int seconds = 12) {
    testing::GameHarness h(2);
    Heard heard;
    size_t shots = 0;
    h.driver.SetStepper([&](World& w) {
        w.Step();
        for (const AudioSource* s : w.audio().sources())
            if (s->isPlaying()) heard.clips.insert(s->clip->name);
        for (; shots < w.audio().count(); ++shots)
            if (const AudioClip* c = w.audio().recent(w.audio().count() - 1 - shots).clip)
                heard.clips.insert(c->name);
    });
    h.driver.SetStartScene(1);
    h.Run("pref played 3\npref data " + OnlyUnlocked(id) + "\nframes 1");
    SwipeController* r = SwipeController::Instance.get();
    EXPECT_NE(r, nullptr);
    if (!r) return heard;
    auto open = [&] { return !r->locking && r->generator && r->generator->direction(); };
    EXPECT_TRUE(h.StepUntil(600, open, "the first task"));
    const LanePattern& task = *r->generator->direction();
    const int lane = lanes::Of(r->destination);
    const int target = intoItsLane ? (task[static_cast<size_t>(lane)] == 0 ? lane
                                      : task[0] == 0                       ? 0
                                                                           : 2)
                                   : lanes::NearestRight(task, lane);
    for (int l = lane; l != target; l += target < lane ? -1 : 1)
        h.Run(target < lane ? "swipe left" : "swipe right");
    const std::pair<bool, bool> before = Muted(h.driver.Dump());
    EXPECT_FALSE(before.first || before.second) << "the tracks play until the scare";
    for (int i = 0; i < 60 * seconds / 5; ++i) {
        h.driver.Step(5);
        const auto [a, b] = Muted(h.driver.Dump());
        heard.first |= a;
        heard.second |= b;
    }
    return heard;
}

TEST(ScareSound, TheScareInTheRunnersLaneSilencesItsTracksAndOneElsewhereLeavesThemPlaying) {
    struct Case {
        const char* id;
        bool first;  // the first track goes silent too
    };
    for (const Case& c : {Case{"sirenhead", false}, Case{"mum", true}}) {
        SCOPED_TRACE(c.id);
        const Heard caught = PlayFirstDoor(c.id, true);
        EXPECT_EQ(caught.first, c.first);
        EXPECT_TRUE(caught.second);
        const Heard passed = PlayFirstDoor(c.id, false);
        EXPECT_FALSE(passed.first || passed.second);
    }
}

TEST(ScareSound, AScareInTheRunnersLaneIsHeardRevealingItselfAndCatching) {
    struct Case {
        const char* id;
        std::set<std::string> clips;
    };
    const Case cases[] = {
        {"sirenhead", {"siren_call", "siren_reveal"}},
        {"mum", {"mum_flash", "mum_scream"}},
        {"penywise", {"clown_walk", "clown_laugh", "clown_scream"}},
        {"jawshark", {"shark_splash"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Long enough for the flashes' last one, which catches the runner at 11 s.
        const Heard caught = PlayFirstDoor(c.id, true, 16);
        for (const std::string& clip : c.clips)
            EXPECT_TRUE(caught.clips.count(clip)) << clip << " never heard";
    }
}

}  // namespace
}  // namespace dl
