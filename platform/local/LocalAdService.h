#pragma once
// The built-in ad network: house adverts for the game, loaded and shown as a real network does.
// Its work runs on a thread of its own, started with the network's initialisation, and every
// listener is called there. Its clock is the
// game's real clock, handed over once a frame through the dispatcher's hook; when something is
// due the main thread waits until the network has delivered it, so a replayed run sees every
// notification in the same frame.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/AdService.h"

namespace dl {

class MainThreadDispatcher;

enum class AdNetworkMode {
    Normal,       // ads load after the delay
    NeverLoads,   // every load fails
    FailsToShow,  // ads load, but showing one fails
    Off,          // the network answers nothing and tells nothing
};

struct AdNetworkSettings {
    AdNetworkMode mode = AdNetworkMode::Normal;
    double loadDelay = 2;            // seconds from a cache request to a loaded ad
    double retryDelay = 5;           // after a failed load, before automatic caching tries again
    double rewardedSeconds = 5;      // length of a rewarded video
    double interstitialSeconds = 3;  // until an interstitial can be closed
};

// A 48-character lowercase hexadecimal text, as every application key is.
bool IsAdAppKey(const std::string& key);

class LocalAdService : public IAdService, public IAdScreen {
public:
    using Clock = std::function<double()>;
    // Hooks itself into the dispatcher's per-frame call; the clock is read there.
    LocalAdService(MainThreadDispatcher& dispatcher, Clock clock);
    ~LocalAdService() override;
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    void setTesting(bool on) override;
    void setAutoCache(int adTypes, bool on) override;
    void setChildDirectedTreatment(bool on) override;
    void disableLocationPermissionCheck() override {}
    void disableWriteExternalStoragePermissionCheck() override {}
    // With both checks off there is nothing to ask: the answers come at once.
    void requestPermissions(IPermissionListener* listener) override;
    void cache(int adTypes) override;
    void setRewardedVideoCallbacks(IRewardedVideoListener* listener) override;
    void setInterstitialCallbacks(IInterstitialListener* listener) override;
    void muteVideosIfCallsMuted(bool on) override;
    void initialize(const std::string& appKey, int adTypes, bool consent) override;
    bool isLoaded(int adTypes) override;
    bool show(int adTypes) override;

    AdShowing showing() override;
    void closeAd() override;
    void clickAd() override;

    // Main thread. Takes effect from the next load or show.
    void Configure(const AdNetworkSettings& s);
    AdNetworkSettings settings();
    // Main thread, once a frame. Free running (tests of the threads): hand over the time, never wait.
    void Advance(double now);
    void SetFreeRunning(bool on);

    // Tests: ads of these types are loaded at once, as if cached long ago.
    void Preload(int adTypes);

    struct State {
        bool initialised = false;
        bool rewardedLoaded = false, interstitialLoaded = false;
        bool rewardedLoading = false, interstitialLoading = false;
        AdShowing showing;
        long long delivered = 0;  // notifications told to listeners so far
    };
    State state();
    // The network's thread; none (a default id) until it was initialised or something fell due.
    std::thread::id threadId() const { return thread_.get_id(); }

private:
    enum class Slot { Empty, Loading, Loaded, Showing };
    struct Kind {
        Slot slot = Slot::Empty;
        double due = 0;
        bool autoCache = true;
        bool wanted = false;  // asked for before initialisation
    };
    enum class Note {
        RewardedLoaded,
        RewardedFailedToLoad,
        RewardedShowFailed,
        RewardedShown,
        RewardedFinished,
        RewardedClosed,
        RewardedClicked,
        InterstitialLoaded,
        InterstitialFailedToLoad,
        InterstitialShowFailed,
        InterstitialShown,
        InterstitialClosed,
        InterstitialClicked
    };
    struct Event {
        Note note;
        bool flag = false;
    };
    enum class Command { Close, Click };

    // With mu_ held; once.
    void StartThread();
    void Loop();
    // With mu_ held: one tick's work and its notifications, told with mu_ let go. On the network's
    // thread, or in Advance where there are no threads.
    void Tick(std::unique_lock<std::mutex>& lock);
    // With mu_ held: the work of one tick, its notifications into out.
    void Work(std::vector<Event>& out);
    void StartLoad(Kind& k, double now);
    bool Due() const;
    bool Quiet() const;
    void Deliver(const Event& e);
    Kind& KindOf(int adType) { return adType == AdType::RewardedVideo ? rewarded_ : interstitial_; }

    std::mutex mu_;  // everything below up to deliverMu_
    std::condition_variable wake_, done_;
    AdNetworkSettings settings_;
    Kind rewarded_, interstitial_;
    AdShowing showing_;
    double showEnd_ = 0;
    bool endHandled_ = false;  // the showing ad's countdown has run out and been acted on
    int nextCreative_ = 0;
    bool initialised_ = false, testing_ = false, childDirected_ = false, muteWithCalls_ = false;
    std::string appKey_;
    // Written by Advance, which a quiet network lets do without the lock.
    std::atomic<double> now_{0};
    std::vector<Command> commands_;
    std::vector<Event> outbox_;  // notifications made on the main thread (show), sent by the thread
    std::vector<Event> batch_;   // the thread's own: what it tells in one tick
    long long ticks_ = 0, ticksDone_ = 0, delivered_ = 0;
    bool freeRunning_ = false;
    bool stop_ = false;
    // Nothing loads, shows or waits to be told: no clock can make the network due, and what shows
    // is nothing. Most frames find it so and take no lock. Cleared under mu_ by whatever wakes it.
    std::atomic<bool> quiet_{false};
    std::atomic<bool> showingAny_{false};

    std::mutex deliverMu_;  // the listeners; held while they are told
    IRewardedVideoListener* rewardedListener_ = nullptr;
    IInterstitialListener* interstitialListener_ = nullptr;

    std::thread thread_;
};

}  // namespace dl
