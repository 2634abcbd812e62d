// The built-in ad network's thread: what it tells, in which order and on which thread, and the
// glue's hand-over to the main thread with many notifications in flight (run under tsan too).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalReviewService.h"
#include "platform/local/LocalStore.h"
#include "platform/local/MainThreadDispatcher.h"
#include "run/SwipeController.h"
#include "services/AdsService.h"
#include "tests/services/ServiceScene.h"
#include "tests/support/LogCheck.h"

namespace dl::testing {
namespace {

constexpr int kFramesPerSecond = 60;

// Every notification by name, with the thread it came on.
class Journal : public IRewardedVideoListener, public IInterstitialListener {
public:
    std::vector<std::string> Notes() {
        std::lock_guard<std::mutex> lock(mu_);
        return notes_;
    }
    bool AllOn(std::thread::id t) {
        std::lock_guard<std::mutex> lock(mu_);
        for (auto id : threads_)
            if (id != t) return false;
        return !threads_.empty();
    }

    void onRewardedVideoLoaded(bool) override { Note("rewarded loaded"); }
    void onRewardedVideoFailedToLoad() override { Note("rewarded failed to load"); }
    void onRewardedVideoShowFailed() override { Note("rewarded show failed"); }
    void onRewardedVideoShown() override { Note("rewarded shown"); }
    void onRewardedVideoFinished(double, std::string) override { Note("rewarded finished"); }
    void onRewardedVideoClosed(bool finished) override {
        Note(finished ? "rewarded closed finished" : "rewarded closed");
    }
    void onRewardedVideoExpired() override { Note("rewarded expired"); }
    void onRewardedVideoClicked() override { Note("rewarded clicked"); }
    void onInterstitialLoaded(bool) override { Note("interstitial loaded"); }
    void onInterstitialFailedToLoad() override { Note("interstitial failed to load"); }
    void onInterstitialShowFailed() override { Note("interstitial show failed"); }
    void onInterstitialShown() override { Note("interstitial shown"); }
    void onInterstitialClosed() override { Note("interstitial closed"); }
    void onInterstitialClicked() override { Note("interstitial clicked"); }
    void onInterstitialExpired() override { Note("interstitial expired"); }

private:
    void Note(std::string n) {
        std::lock_guard<std::mutex> lock(mu_);
        notes_.push_back(std::move(n));
        threads_.push_back(std::this_thread::get_id());
    }
    std::mutex mu_;
    std::vector<std::string> notes_;
    std::vector<std::thread::id> threads_;
};

class Network : public ::testing::Test {
protected:
    ServiceScene s;
    Journal journal;

    void SetUp() override {
        s.LoadScene([](World&) {});
        s.ads.setRewardedVideoCallbacks(&journal);
        s.ads.setInterstitialCallbacks(&journal);
        s.ads.setAutoCache(AdType::Interstitial, false);
    }
    void TearDown() override {
        s.ads.setRewardedVideoCallbacks(nullptr);
        s.ads.setInterstitialCallbacks(nullptr);
    }
    void Start() { s.ads.initialize(AdsService::appKey, AdType::Interstitial | AdType::RewardedVideo, true); }
    void Seconds(double t) { s.Step(static_cast<int>(t * kFramesPerSecond)); }
};

TEST_F(Network, TellsOnItsOwnThreadInTheOrderOfARealNetwork) {
    Start();
    s.ads.cache(AdType::Interstitial);
    Seconds(2.1);
    EXPECT_EQ(journal.Notes(), (std::vector<std::string>{"rewarded loaded", "interstitial loaded"}));

    ASSERT_TRUE(s.ads.show(AdType::RewardedVideo));
    EXPECT_FALSE(s.ads.isLoaded(AdType::RewardedVideo)) << "a shown ad is used up";
    EXPECT_FALSE(s.ads.show(AdType::Interstitial)) << "one ad at a time";
    s.ads.clickAd();
    Seconds(5.1);
    ASSERT_TRUE(s.ads.show(AdType::Interstitial));
    s.ads.closeAd();  // too early: an interstitial closes after its countdown
    Seconds(3.1);
    s.ads.closeAd();
    s.Step();
    EXPECT_EQ(journal.Notes(),
              (std::vector<std::string>{"rewarded loaded", "interstitial loaded", "rewarded shown",
                                        "rewarded clicked", "rewarded finished", "rewarded closed finished",
                                        "interstitial shown", "rewarded loaded", "interstitial closed"}));
    EXPECT_TRUE(journal.AllOn(s.ads.threadId()));
    EXPECT_NE(s.ads.threadId(), std::this_thread::get_id());

    // Rewarded videos came back by themselves; interstitials come only when asked.
    Seconds(2.1);
    EXPECT_TRUE(s.ads.isLoaded(AdType::RewardedVideo));
    EXPECT_FALSE(s.ads.isLoaded(AdType::Interstitial));
}

TEST_F(Network, StartsItsThreadOnlyWhenItIsPutToWork) {
    s.ads.cache(AdType::RewardedVideo);
    Seconds(3);  // not initialised: nothing loads and there is nothing to tell
    EXPECT_EQ(s.ads.threadId(), std::thread::id{});
    Start();
    EXPECT_NE(s.ads.threadId(), std::thread::id{});
    Seconds(2.1);
    EXPECT_EQ(journal.Notes(), std::vector<std::string>{"rewarded loaded"});
    EXPECT_TRUE(journal.AllOn(s.ads.threadId()));
}

TEST_F(Network, APreloadedAdShownWithoutAnInitialisationIsToldOnTheNetworksThread) {
    s.ads.Preload(AdType::RewardedVideo);
    ASSERT_TRUE(s.ads.show(AdType::RewardedVideo));
    s.Step();
    EXPECT_EQ(journal.Notes(), std::vector<std::string>{"rewarded shown"});
    EXPECT_NE(s.ads.threadId(), std::this_thread::get_id());
    EXPECT_TRUE(journal.AllOn(s.ads.threadId()));
}

TEST_F(Network, AVideoClosedBeforeItsEndGivesNoReward) {
    Start();
    Seconds(2.1);
    ASSERT_TRUE(s.ads.show(AdType::RewardedVideo));
    Seconds(1);
    s.ads.closeAd();
    Seconds(6);
    EXPECT_EQ(journal.Notes(), (std::vector<std::string>{"rewarded loaded", "rewarded shown",
                                                         "rewarded closed", "rewarded loaded"}));
}

TEST_F(Network, EachModeBehavesAsItsNameSays) {
    s.ads.Configure({AdNetworkMode::NeverLoads});
    Start();
    Seconds(2.1);
    EXPECT_EQ(journal.Notes(), std::vector<std::string>{"rewarded failed to load"});
    EXPECT_FALSE(s.ads.isLoaded(AdType::RewardedVideo));

    s.ads.Configure({AdNetworkMode::FailsToShow});
    Seconds(7);  // the retry loads
    ASSERT_TRUE(s.ads.isLoaded(AdType::RewardedVideo));
    EXPECT_FALSE(s.ads.show(AdType::RewardedVideo));
    s.Step();
    EXPECT_EQ(journal.Notes().back(), "rewarded show failed");

    s.ads.Configure({AdNetworkMode::Off});
    const size_t told = journal.Notes().size();
    EXPECT_FALSE(s.ads.isLoaded(AdType::RewardedVideo));
    EXPECT_FALSE(s.ads.show(AdType::RewardedVideo));
    Seconds(10);
    EXPECT_EQ(journal.Notes().size(), told);
}

TEST_F(Network, LoadsAfterTheDelayItWasGiven) {
    AdNetworkSettings later;
    later.loadDelay = 10;
    s.ads.Configure(later);
    Start();
    Seconds(9.9);
    EXPECT_FALSE(s.ads.isLoaded(AdType::RewardedVideo));
    Seconds(0.2);
    EXPECT_TRUE(s.ads.isLoaded(AdType::RewardedVideo));
}

// A network with nothing to do is not woken each frame, but its clock must still run: a load
// asked for after a long quiet spell takes its whole delay from the asking.
TEST_F(Network, ALoadAskedForAfterAQuietSpellTakesItsDelayFromTheAsking) {
    Start();
    Seconds(2.5);
    ASSERT_TRUE(s.ads.isLoaded(AdType::RewardedVideo));
    Seconds(10);
    EXPECT_FALSE(s.ads.state().interstitialLoading);
    s.ads.cache(AdType::Interstitial);
    Seconds(1.9);
    EXPECT_FALSE(s.ads.isLoaded(AdType::Interstitial));
    Seconds(0.2);
    EXPECT_TRUE(s.ads.isLoaded(AdType::Interstitial));
}

TEST(NetworkKey, OnlyAWellFormedApplicationKeyStartsTheNetwork) {
    EXPECT_TRUE(IsAdAppKey(AdsService::appKey));
    for (const char* bad : {"", "16301ad9ee3eaf43b59a7734c3b70ee63341869de41a11c",
                            "16301AD9EE3EAF43B59A7734C3B70EE63341869DE41A11C6",
                            "16301ad9ee3eaf43b59a7734c3b70ee63341869de41a11cg"}) {
        ServiceScene s;
        s.LoadScene([](World&) {});
        s.ads.initialize(bad, AdType::RewardedVideo, true);
        s.Step(3 * kFramesPerSecond);
        EXPECT_FALSE(s.ads.state().initialised) << bad;
        EXPECT_FALSE(s.ads.isLoaded(AdType::RewardedVideo));
    }
}

// The glue on the network's thread touches nothing of the game: it hands over, and the main thread
// acts in its next frame, however many notifications are in flight.
TEST(AdGlueThreads, ManyNotificationsInFlightReachTheGameOnlyOnTheMainThread) {
    ServiceScene s;
    s.prefs.SetInt("played", 4);
    s.LoadRun();
    s.Step();
    AdsService& glue = *AdsService::Instance;
    SwipeController& runner = *SwipeController::Instance;
    s.ads.SetFreeRunning(true);
    AdNetworkSettings quick;
    quick.loadDelay = 0;
    quick.rewardedSeconds = 0;
    s.ads.Configure(quick);

    std::atomic<bool> stop{false};
    std::thread other([&] {
        // A second source of notifications beside the network's own thread.
        for (int i = 0; i < 5000 && !stop.load(); ++i) {
            glue.onRewardedVideoFinished(1, "continue");
            if (i % 16 == 0) std::this_thread::yield();
        }
    });
    int shows = 0, continues = 0;
    // At least 600 frames, and on a loaded machine as many more as the other threads need to be
    // scheduled at all: the counts below say something happened, not how fast.
    for (int frame = 0; frame < 600 || ((shows == 0 || continues == 0) && frame < 200000); ++frame) {
        runner.health = 0;
        if (s.ads.isLoaded(AdType::RewardedVideo) && s.ads.show(AdType::RewardedVideo)) ++shows;
        s.Step();
        if (runner.health == 100) ++continues;
        if (frame >= 600) std::this_thread::yield();
    }
    stop = true;
    other.join();
    s.ads.SetFreeRunning(false);
    EXPECT_GT(shows, 0);
    EXPECT_GT(continues, 0);

    // One more from another thread, once everything else has settled: it lands in the next frame.
    runner.health = 0;
    std::thread last([&] { glue.onRewardedVideoFinished(1, "continue"); });
    last.join();
    EXPECT_EQ(runner.health, 0) << "nothing happens off the main thread";
    s.Step();
    EXPECT_EQ(runner.health, 100);
    EXPECT_GT(s.ads.state().delivered, shows);
}

// The world goes (a quit, the end of a test) while the free-running network is in the middle of
// telling: the glue must have left the network before it is freed. A second thread keeps videos
// showing and finishing all along, so the teardown of each round meets deliveries in flight; asan
// and tsan name a call into the freed glue, which the lock-step mode the game ships with hides.
TEST(AdGlueThreads, AWorldTornDownWhileTheNetworkTellsLeavesNoListenerBehind) {
    constexpr int kRounds = 100;
    MemoryPreferences prefs;
    MainThreadDispatcher dispatcher;
    LocalReviewService review{dispatcher};
    std::atomic<double> now{0};
    LocalAdService ads{dispatcher, [&] { return now.load(); }};
    LocalStore purchases{dispatcher, prefs};
    ads.SetFreeRunning(true);
    AdNetworkSettings quick;
    quick.loadDelay = 0;
    quick.rewardedSeconds = 0;
    ads.Configure(quick);

    std::atomic<bool> stop{false};
    std::thread feeder([&] {
        while (!stop.load()) {
            if (ads.isLoaded(AdType::RewardedVideo)) ads.show(AdType::RewardedVideo);
            now.store(now.load() + 0.05);
            ads.Advance(now.load());
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < kRounds; ++round) {
        auto world = std::make_unique<World>(prefs);
        world->random().Seed(SceneHarness::kSeed);
        Services& s = world->services();
        s.dispatcher = &dispatcher;
        s.review = &review;
        s.ads = &ads;
        s.purchases = &purchases;
        {
            LogCheck log{world->log()};
            content::RegisterScenes(*world);
            world->LoadScene(content::kRunScene);
            for (int frame = 0; frame < 5; ++frame) world->Step();
            ASSERT_TRUE(AdsService::Instance) << "round " << round;
        }
        const long long before = ads.state().delivered;
        world.reset();
        // Deliveries go on after the world, into nobody: the network is still telling.
        for (int spin = 0; spin < 1000 && ads.state().delivered == before; ++spin) std::this_thread::yield();
    }
    stop = true;
    feeder.join();
    ads.SetFreeRunning(false);
    EXPECT_GT(ads.state().delivered, kRounds);
}

}  // namespace
}  // namespace dl::testing
