// The ad glue in the run scene, against the built-in ad network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corridor/PoolManager.h"
#include "engine/GameObject.h"
#include "run/SwipeController.h"
#include "services/AdsService.h"
#include "tasks/EnemyGenerator.h"
#include "tests/services/ServiceScene.h"

namespace dl::testing {
namespace {

// Loads the run scene and checks what its ad glue asks of the network and how the game takes the
// answers. One test swaps in a fake and compares the startup calls in order; the others run the
// built-in network, step frames and read health, speed, visible panels and the run count.
// Preferences, the fake and a mode that blocks loading are set before LoadRun, since the glue
// starts its work with the scene. LostRun brings a run to its result screen for the Continue
// tests, while the restart test gets there itself and watches whether the old runner is gone.
constexpr int kFramesPerSecond = 60;

// Records the glue's calls, by name and argument, in order.
class RecordingAds : public IAdService {
public:
    std::vector<std::string> calls;
    bool interstitialReady = false;

    void setTesting(bool on) override { calls.push_back("setTesting " + B(on)); }
    void setAutoCache(int t, bool on) override {
        calls.push_back("setAutoCache " + std::to_string(t) + " " + B(on));
    }
    void setChildDirectedTreatment(bool on) override {
        calls.push_back("setChildDirectedTreatment " + B(on));
    }
    void disableLocationPermissionCheck() override { calls.push_back("disableLocationPermissionCheck"); }
    void disableWriteExternalStoragePermissionCheck() override {
        calls.push_back("disableWriteExternalStoragePermissionCheck");
    }
    // The pointer converts to a bool, so the entry tells whether a listener was passed: a non-null
    // one gives "requestPermissions true".
    void requestPermissions(IPermissionListener* l) override {
        calls.push_back(std::string("requestPermissions ") + B(l));
    }
    void cache(int t) override { calls.push_back("cache " + std::to_string(t)); }
    // A null listener, which clears the registration, leaves no entry, so the compared list holds
    // registrations alone.
    void setRewardedVideoCallbacks(IRewardedVideoListener* l) override {
        if (l) calls.push_back("setRewardedVideoCallbacks");
    }
    void setInterstitialCallbacks(IInterstitialListener* l) override {
        if (l) calls.push_back("setInterstitialCallbacks");
    }
    void muteVideosIfCallsMuted(bool on) override { calls.push_back("muteVideosIfCallsMuted " + B(on)); }
    void initialize(const std::string& key, int t, bool consent) override {
        // The key is kept apart from the call list, so the test can check its form and then search
        // the log for it.
        key_ = key;
        calls.push_back("initialize " + std::to_string(t) + " " + B(consent));
    }
    bool isLoaded(int t) override { return t == AdType::Interstitial && interstitialReady; }
    bool show(int t) override {
        calls.push_back("show " + std::to_string(t));
        return true;
    }
    std::string key_;

private:
    static std::string B(bool b) { return b ? "true" : "false"; }
};

TEST(AdGlue, SetsTheNetworkUpInItsTenStepsAndCachesAnInterstitialOnlyOnAnEvenCount) {
    for (int played : {4, 3}) {
        SCOPED_TRACE(played);
        ServiceScene s;
        // Declared after s and so destroyed before it. The glue must let go of the fake while both
        // are alive, which is why each round ends by loading another scene.
        RecordingAds fake;
        s.world.services().ads = &fake;
        s.prefs.SetInt("played", played);
        s.LoadRun();
        s.Step();
        std::vector<std::string> expected = {"setTesting false",
                                             "setAutoCache 3 false",
                                             "setChildDirectedTreatment false",
                                             "disableLocationPermissionCheck",
                                             "disableWriteExternalStoragePermissionCheck",
                                             "requestPermissions true",
                                             "cache 3",
                                             "setRewardedVideoCallbacks",
                                             "setInterstitialCallbacks",
                                             "muteVideosIfCallsMuted true",
                                             "initialize 131 true"};
        // Index 6 is "cache 3", the one step that depends on the count: 4 expects all eleven
        // entries, 3 expects ten with the rest in the same order.
        if (played % 2) expected.erase(expected.begin() + 6);
        EXPECT_EQ(fake.calls, expected);
        EXPECT_TRUE(IsAdAppKey(fake.key_));
        EXPECT_FALSE(s.log.LoggedSince(0, fake.key_)) << "the key stays out of the log";
        s.LoadMenu();  // the glue goes while the fake is still there
    }
}

// The result screen after a lost run: a loss the way a fatal contact makes it, once the spawner has
// put out its first monsters.
class LostRun : public ::testing::Test {
protected:
    ServiceScene s;
    SwipeController* runner = nullptr;
    float stoppedAt = 0;

    // Plays until a monster is out, then stops the run with no health left and waits for the
    // result screen. The record and the count go into the preferences before LoadRun so that the
    // scene starts from them. The position is read after the pause, as the mark a continued run is
    // compared with.
    void Lose(int played = 4) {
        s.prefs.SetInt("played", played);
        s.prefs.SetString("data", RecordText(0, 1, {"zubear"}));
        s.LoadRun();
        runner = SwipeController::Instance.get();
        ASSERT_TRUE(s.StepUntil(
            20 * kFramesPerSecond, [&] { return s.Shown("zubear(Clone)"); }, "a spawn"));
        runner->health = 0;
        runner->Pause(true, false);
        stoppedAt = runner->transform().position().z;
        ASSERT_TRUE(s.StepUntil(
            3 * kFramesPerSecond, [&] { return s.Shown("Restart"); }, "the result screen"));
    }
    // Inactive copies may still be among the world's objects, so a copy counts when it is active
    // in the hierarchy, not just because it exists.
    int ActiveCopies() {
        int n = 0;
        for (const auto& o : s.world.objects())
            if (o->name == "zubear(Clone)" && o->activeInHierarchy()) ++n;
        return n;
    }
};

TEST_F(LostRun, ARewardedVideoWatchedToItsEndClearsTheLastKindAndResumesAtFullHealth) {
    Lose();
    ASSERT_TRUE(s.Shown("Continue"));
    ASSERT_GT(ActiveCopies(), 0);
    s.Click("Continue");
    ASSERT_TRUE(s.Shown("AdPanel"));
    EXPECT_EQ(s.world.Find("AdCountdown")->GetComponent<UIText>()->text, "Reward in 5");
    EXPECT_EQ(runner->health, 0) << "nothing before the video ends";
    // Six seconds, 360 frames, cover the five of the countdown with one to spare.
    ASSERT_TRUE(s.StepUntil(
        6 * kFramesPerSecond, [&] { return runner->health == 100; }, "the continue"));
    EXPECT_EQ(ActiveCopies(), 0);
    EXPECT_FLOAT_EQ(runner->forwardSpeed, 5.2f);
    // The tolerance is a little more than 5.2 / 60, about 0.087, so the runner has to resume where
    // it stopped and not at the start of the corridor.
    EXPECT_NEAR(runner->transform().position().z, stoppedAt, 0.1f);
    EXPECT_FALSE(s.Shown("ResultFrame"));
    EXPECT_FALSE(s.Shown("MenuPanel"));
    EXPECT_TRUE(runner->back->activeSelf());
    EXPECT_FALSE(runner->shop->activeSelf());
    // The wait above ends in the frame that restores the health; the panel gets one more frame to
    // go.
    s.Step();
    EXPECT_FALSE(s.Shown("AdPanel"));
}

TEST_F(LostRun, AVideoClosedEarlyOrFailingToShowChangesNothing) {
    Lose();
    s.Click("Continue");
    // One second into a five-second video. The six seconds stepped after the close run past the
    // point where it would have ended, so a reward that still came late would show up in the
    // health.
    s.Step(kFramesPerSecond);
    s.Click("AdClose");
    s.Step(6 * kFramesPerSecond);
    EXPECT_FALSE(s.Shown("AdPanel"));
    EXPECT_EQ(runner->health, 0);
    EXPECT_EQ(runner->forwardSpeed, 0);
    EXPECT_TRUE(s.Shown("Continue"));

    // Showing used up the first video, so another has to be loaded before Continue can get as far
    // as a show that fails.
    ASSERT_TRUE(s.StepUntil(
        5 * kFramesPerSecond, [&] { return s.ads.isLoaded(AdType::RewardedVideo); }, "a reload"));
    AdNetworkSettings st;
    st.mode = AdNetworkMode::FailsToShow;
    s.ads.Configure(st);
    s.Click("Continue");
    s.Step(6 * kFramesPerSecond);
    EXPECT_FALSE(s.Shown("AdPanel"));
    EXPECT_EQ(runner->health, 0);
    EXPECT_TRUE(s.Shown("Continue"));
}

TEST_F(LostRun, WithNoVideoEverLoadedThereIsNoContinueOffer) {
    AdNetworkSettings st;
    st.mode = AdNetworkMode::NeverLoads;
    // The mode is set before this call because Lose loads the scene, and a video could otherwise
    // load during the run.
    s.ads.Configure(st);
    Lose();
    EXPECT_FALSE(s.Shown("Continue"));
}

// showInterstitial from the result screen's restart, by the count of runs.
struct RestartCase {
    // The count stored before the run starts, whether an interstitial is loaded when it ends, and
    // whether the restart is expected to show it.
    int played;
    bool interstitial;
    bool adShows;
};

TEST(AdGlueRestart, AnInterstitialComesOnlyAtTheEndOfARunStartedWithAnEvenCount) {
    for (RestartCase c :
         {RestartCase{3, true, false}, RestartCase{4, true, true}, RestartCase{4, false, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "played " << c.played << (c.interstitial ? ", loaded" : ", none"));
        ServiceScene s;
        // Both other cases keep the default mode. With a count of 4 the glue caches the ad itself;
        // with 3 it does not, so the test preloads one to show that a loaded ad alone is not
        // enough.
        if (!c.interstitial) s.ads.Configure({AdNetworkMode::NeverLoads});
        s.prefs.SetInt("played", c.played);
        s.LoadRun();
        s.Step(3 * kFramesPerSecond);  // the interstitial cached at start has loaded, if it can
        if (c.played == 3) s.ads.Preload(AdType::Interstitial);  // loaded all the same: the count decides
        // This reference turns false once the old scene's runner is destroyed, which makes it the
        // sign that the restart has really happened.
        Ref<SwipeController> before = SwipeController::Instance;
        before->Pause(true, false);
        ASSERT_TRUE(s.StepUntil(
            3 * kFramesPerSecond, [&] { return s.Shown("Restart"); }, "the result screen"));
        s.Click("Restart");
        s.Step();
        if (!c.adShows) {
            EXPECT_FALSE(before) << "restarted at once";
            EXPECT_EQ(s.prefs.GetInt("played"), c.played + 1);
            EXPECT_FALSE(s.Shown("AdPanel"));
            continue;
        }
        EXPECT_TRUE(before);
        EXPECT_TRUE(s.Shown("AdPanel"));
        // The count goes up with the restart, not with the click: it stays 4 while the ad is open
        // and becomes 5 after the close.
        EXPECT_EQ(s.prefs.GetInt("played"), 4);
        EXPECT_FALSE(s.Shown("AdClose")) << "an interstitial can be closed after its countdown";
        ASSERT_TRUE(s.StepUntil(
            4 * kFramesPerSecond, [&] { return s.Shown("AdClose"); }, "the close button"));
        EXPECT_TRUE(before) << "no restart until the ad is closed";
        s.Click("AdClose");
        s.Step();
        EXPECT_FALSE(before);
        EXPECT_EQ(s.prefs.GetInt("played"), 5);
        EXPECT_FALSE(s.Shown("AdPanel"));
    }
}

}  // namespace
}  // namespace dl::testing
