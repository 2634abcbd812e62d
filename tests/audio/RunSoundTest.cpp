// The run and the menu as a player hears them: the pause, the focus, and the sound settings.
#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "content/ui/SoundSettings.h"
#include "engine/Audio.h"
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

}  // namespace
}  // namespace dl
