// The run and the menu as a player hears them: the pause, the focus, and the sound settings.
#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/Scenes.h"
#include "content/ui/SoundSettings.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/PrefKeys.h"
#include "run/SwipeController.h"
#include "tests/audio/HeardRun.h"

namespace dl {
namespace {

using testing::HeardRun;

TEST(RunSound, PausingOrLosingTheFocusSilencesTheRunAndResumingBringsItBack) {
    HeardRun run(content::kRunScene);
    const float running = run.Listen(60);
    EXPECT_GT(running, 0.02f) << "the tracks play from the first frame";

    run.Run("click Pause\n");
    EXPECT_LT(run.Listen(90), running * 0.05f);  // a door's creak may still ring out
    EXPECT_LT(run.Listen(30), 1e-4f);
    run.Run("click Back\n");
    EXPECT_NEAR(run.Listen(60), running, running * 0.5f);

    // Out of focus the game pauses itself and the whole mix falls silent; back in focus it stays
    // paused, with its tracks muted, until the player resumes.
    run.world().SetApplicationPause(true);
    EXPECT_LT(run.Listen(90), running * 0.05f);
    EXPECT_LT(run.Listen(30), 1e-4f);
    run.world().SetApplicationPause(false);
    EXPECT_LT(run.Listen(30), 1e-4f);
    run.Run("click Back\n");
    EXPECT_NEAR(run.Listen(60), running, running * 0.5f);
    EXPECT_FALSE(run.world().log().Contains("exception"));
}

TEST(RunSound, TheSettingsChangeWhatIsHeardAtOnceAndAreKept) {
    HeardRun run(content::kRunScene);
    const float full = run.Listen(60);
    run.Run("click Pause\nclick Settings\n");
    for (int i = 0; i < 5; ++i) run.Run("click MusicDown\n");
    EXPECT_EQ(run.prefs.GetInt(keys::kMusicVolume), 5);
    EXPECT_EQ(run.world().audio().mix().music, 0.25f);
    const auto* label = run.world().Find("MusicLevel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<UIText>()->text, "Music 5");
    run.Run("click SettingsClose\nclick Back\n");
    run.Listen(30);
    EXPECT_NEAR(run.Listen(60), full * 0.25f, full * 0.12f) << "the tracks are music";

    run.Run("click Pause\nclick Settings\nclick Mute\nclick SettingsClose\nclick Back\n");
    EXPECT_EQ(run.prefs.GetInt(keys::kSoundMuted), 1);
    run.Listen(30);
    EXPECT_LT(run.Listen(30), 1e-4f);
    EXPECT_GT(run.prefs.saves(), 0) << "written through";

    // The next start, in the menu, follows what was kept, and its own controls show it.
    run.Start(content::kMenuScene);
    run.Listen(2);
    EXPECT_TRUE(run.world().audio().mix().mute);
    EXPECT_EQ(run.world().audio().mix().music, 0.25f);
    run.Run("click Settings\n");
    EXPECT_EQ(run.world().Find("MuteLabel")->GetComponent<UIText>()->text, "Sound off");
    EXPECT_LT(run.Listen(30), 1e-4f);
    run.Run("click Mute\n");
    EXPECT_GT(run.Listen(30), 0.002f) << "the menu's theme, at a quarter";
    // Effects down to nothing: the menu's own clicks fall silent, the theme plays on.
    for (int i = 0; i < 10; ++i) run.Run("click EffectsDown\n");
    EXPECT_EQ(run.world().audio().mix().effects, 0.0f);
    EXPECT_EQ(run.prefs.GetInt(keys::kEffectsVolume), 0);
}

TEST(RunSound, StoredSettingsOutOfRangeAreTakenToTheNearestEnd) {
    struct Case {
        int stored;
        float gain;
    } cases[] = {{99, 1.0f}, {-4, 0.0f}, {7, 0.49f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        MemoryPreferences prefs;
        prefs.SetInt(keys::kMusicVolume, c.stored);
        Game game(prefs);
        game.Boot();
        game.world().Step();
        EXPECT_FLOAT_EQ(game.world().audio().mix().music, c.gain);
        EXPECT_FLOAT_EQ(game.world().audio().mix().effects, 1.0f) << "a missing key is full volume";
    }
}

TEST(RunSound, TheHeartbeatQuickensDeeperIntoTheLevel) {
    HeardRun run(content::kRunScene);
    run.Listen(2);
    SwipeController* r = SwipeController::Instance.get();
    ASSERT_NE(r, nullptr);
    const float early = r->asrc[1]->pitch;
    Vector3 at = r->transform().position();
    r->transform().SetPosition({at.x, at.y, 3000});
    run.Listen(3);
    EXPECT_GT(r->asrc[1]->pitch, early * 1.3f);
}

// The score builds: its layers come in one after the other as the runner goes deeper, fall away
// when a scare stops the heartbeat while the bed plays on, and come back after it. Only the music
// is heard (effects at nothing), so what the mixer hands out is the score alone.
TEST(RunSound, TheScoreBuildsAcrossTheLevelAndFallsAwayAtAScare) {
    HeardRun run(content::kRunScene);
    run.prefs.SetInt(keys::kEffectsVolume, 0);
    run.Start(content::kRunScene);
    run.Listen(2);
    SwipeController* r = SwipeController::Instance.get();
    ASSERT_NE(r, nullptr);
    const GameObject* score = run.world().Find("ScoreLayers");
    ASSERT_NE(score, nullptr);
    std::vector<AudioSource*> layers;
    score->GetComponents(layers);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(r->asrc.size(), 2u) << "the layers are not the runner's tracks";
    auto at = [&](float z) {
        const Vector3 p = r->transform().position();
        r->transform().SetPosition({p.x, p.y, z});
        run.Listen(3);
        return std::vector<float>{layers[0]->volume, layers[1]->volume};
    };
    const float bed = run.Listen(120);
    struct Case {
        float z, strings, drums;
    } cases[] = {{100, 0, 0}, {1200, 0.5f, 0}, {2000, 1, 0}, {2700, 1, 0.5f}, {3600, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        const std::vector<float> v = at(c.z);
        EXPECT_NEAR(v[0], c.strings, 0.08f);
        EXPECT_NEAR(v[1], c.drums, 0.08f);
    }
    const float built = run.Listen(120);
    EXPECT_GT(built, bed * 1.3f) << "the layers are heard";

    // A scare holds the heartbeat silent: the layers fall away within about a second, the bed stays.
    for (int i = 0; i < 90; ++i) {
        r->MuteTrack(1, true);
        run.Listen(1);
    }
    EXPECT_EQ(layers[0]->volume, 0.0f);
    EXPECT_FALSE(layers[0]->mute);
    const float scared = run.Listen(1);
    EXPECT_LT(scared, built * 0.8f);
    EXPECT_GT(scared, bed * 0.3f) << "the bed plays on";
    r->MuteTrack(1, false);
    run.Listen(300);
    EXPECT_NEAR(layers[1]->volume, 1.0f, 0.01f) << "back after the scare";

    // A pause silences them with the tracks; the end hands over to the end's music alone.
    run.Run("click Pause\n");
    EXPECT_TRUE(layers[0]->mute && layers[1]->mute);
    run.Run("click Back\n");
    run.Listen(2);
    EXPECT_FALSE(layers[0]->mute);
    EXPECT_FALSE(run.world().log().Contains("exception"));
}

}  // namespace
}  // namespace dl
