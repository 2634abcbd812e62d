// End to end, headless: the dump tells which tracks play and which are muted as the run pauses,
// loses its focus and ends, and which one-shots started in the last frame, at what volume.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "app/Json.h"
#include "content/scenes/Scenes.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace dl {
namespace {

// Drives a headless game by script, parses the JSON it dumps and checks the audio part.
// HeadlessRun owns the game and steps it, Read turns one dump into a Sound, and Tracks flattens
// the sources into a string, so one comparison covers clips, order and mute flags. A Sound is a
// snapshot: after more frames a test has to take a new one.
struct Heard {
    std::string clip;
    double volume = 0;
    bool mute = false;
};

struct Sound {
    std::vector<Heard> sources, oneShots;
    bool mute = false, focused = true;
};

// Text that doesn't parse fails the test without stopping it, and the result is then the defaults:
// no sounds, unmuted, focused.
Sound Read(const std::string& dump) {
    auto v = json::Parse(dump);
    EXPECT_TRUE(v) << v.error;
    Sound s;
    if (!v) return s;
    const json::Object& audio = *v.value->object()->at("audio").object();
    s.mute = std::get<bool>(audio.at("mute").v);
    s.focused = std::get<bool>(audio.at("focused").v);
    // Both lists hold entries of the same shape. The name is wrapped in std::string below to
    // compare text, not pointers.
    for (const char* list : {"sources", "oneShots"})
        for (const json::Value& e : *audio.at(list).array()) {
            const json::Object& o = *e.object();
            Heard h{*o.at("clip").string(), *o.at("volume").number(), std::get<bool>(o.at("mute").v)};
            (std::string(list) == "sources" ? s.sources : s.oneShots).push_back(h);
        }
    return s;
}

// The clips of the playing sources with their mute flags, in order.
std::string Tracks(const Sound& s) {
    std::string out;
    for (const Heard& h : s.sources) out += h.clip + (h.mute ? " muted" : "") + "; ";
    return out;
}

// Member order matters: the game is built on prefs and the driver on the game, so each must be
// declared after what it uses.
struct HeadlessRun {
    MemoryPreferences prefs;
    Game game{prefs};
    HeadlessDriver driver{game};
    std::ostringstream out;
    explicit HeadlessRun(uint64_t seed) {
        // Set before any frame is stepped, so that the first run's tutorial doesn't stop the
        // runner.
        prefs.SetInt("played", 3);
        game.world().random().Seed(seed);
        // Captured so that tests can search the log for exceptions at their end.
        game.world().log().Capture(true);
        driver.SetStartScene(content::kRunScene);
    }
    Sound Now() { return Read(driver.Dump()); }
    Sound After(const std::string& script) {
        driver.RunScriptText(script, out);
        return Now();
    }
};

TEST(SoundDump, ThePauseAndTheFocusMuteTheTracksAndResumingUnmutesThem) {
    HeadlessRun run(3);
    // The runner's two tracks, then the score's layers over them.
    EXPECT_EQ(Tracks(run.After("frames 30\n")), "run_track; heartbeat; run_strings; run_drums; ");
    EXPECT_EQ(Tracks(run.After("click Pause\n")),
              "run_track muted; heartbeat muted; run_strings muted; run_drums muted; ");
    EXPECT_EQ(Tracks(run.After("click Back\nframes 1\n")), "run_track; heartbeat; run_strings; run_drums; ");

    run.game.world().SetApplicationPause(true);
    Sound away = run.After("frames 1\n");
    EXPECT_FALSE(away.focused);
    EXPECT_EQ(Tracks(away), "run_track muted; heartbeat muted; run_strings muted; run_drums muted; ")
        << "out of focus the run pauses itself";
    // Focus returns first, and the run is then resumed through Back before the tracks are expected
    // unmuted.
    run.game.world().SetApplicationPause(false);
    EXPECT_TRUE(run.Now().focused);
    EXPECT_EQ(Tracks(run.After("click Back\nframes 1\n")), "run_track; heartbeat; run_strings; run_drums; ");

    // The stored 1 flips to 0 on the first click, so the mute is off; the second click turns it
    // on.
    EXPECT_TRUE(run.After("pref soundMuted 1\nclick Pause\nclick Settings\nclick Mute\n").mute == false)
        << "the button toggles what is stored";
    EXPECT_TRUE(run.After("click Mute\n").mute);
    EXPECT_FALSE(run.game.world().log().Contains("exception"));
}

TEST(SoundDump, TheDoorCreaksAtAThirdInTheFrameTheRunnerPassesIt) {
    HeadlessRun run(5);
    run.driver.SetAutoplay(true);
    Sound s;
    // Up to 1800 steps. The predicate overwrites s each time, so on success it holds the very
    // frame of the first one-shot.
    ASSERT_TRUE(run.driver.StepUntil(60 * 30, [&] {
        s = run.Now();
        return !s.oneShots.empty();
    }));
    ASSERT_EQ(s.oneShots.size(), 1u);
    EXPECT_EQ(s.oneShots[0].clip, "door_creak");
    EXPECT_NEAR(s.oneShots[0].volume, 0.3, 1e-6);
    EXPECT_FALSE(s.oneShots[0].mute);
    EXPECT_TRUE(run.After("frames 1\n").oneShots.empty()) << "only the last frame's";
}

TEST(SoundDump, AtTheEndOfTheLevelTheEndTrackReplacesTheFirstAndTheSecondIsMuted) {
    HeadlessRun run(11);
    run.driver.SetAutoplay(true);
    ASSERT_EQ(run.driver.PlayOut(60 * 60 * 15), Autopilot::Outcome::Ended);
    // The score's layers, run_strings and run_drums, are no longer among the playing sources,
    // while the heartbeat plays on muted.
    EXPECT_EQ(Tracks(run.Now()), "end_track; heartbeat muted; ");
    EXPECT_FALSE(run.game.world().log().Contains("exception"));
}

}  // namespace
}  // namespace dl
