/*
 * Simulates an ad network in-process: ads load after a delay, show for a set time and report back
 * through listeners. Requests and player actions change state under mu_ and leave events or
 * commands waiting. Advance, run as a frame hook, moves the clock and asks for a tick when
 * something is due. The tick runs on a worker thread, or in the frame itself on the web: Work
 * turns state into a batch of events under mu_, then Deliver calls the listeners with mu_ released
 * and deliverMu_ held. Unless freeRunning_ is set, the frame waits until its tick is done.
 */
#include "platform/local/LocalAdService.h"

#include "platform/local/MainThreadDispatcher.h"

namespace dl {

namespace {
// Also the limit on waiting player commands: closeAd and clickAd drop further ones without notice.
constexpr size_t kQueueRoom = 32;
constexpr double kRewardAmount = 1;
constexpr int kCreatives = 1 << 16;
}  // namespace

// Upper-case hex digits are refused as well as a wrong length.
bool IsAdAppKey(const std::string& key) {
    if (key.size() != 48) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

LocalAdService::LocalAdService(MainThreadDispatcher& dispatcher, Clock clock) {
    commands_.reserve(kQueueRoom);
    outbox_.reserve(kQueueRoom);
    // Made here: the thread must not allocate, whenever it first runs.
    batch_.reserve(kQueueRoom);
    // The hook holds a bare this, so it must not run once the service is destroyed. Without a
    // clock the time stays 0, and a load with a positive delay never comes due.
    dispatcher.AddFrameHook([this, clock = std::move(clock)] { Advance(clock ? clock() : 0); });
}

LocalAdService::~LocalAdService() {
    if (!thread_.joinable()) return;
    {
        // stop_ changes under mu_ so that Loop cannot miss it between testing its condition and
        // going to sleep. The join then waits for a tick already under way, its callbacks
        // included.
        std::lock_guard<std::mutex> lock(mu_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void LocalAdService::setTesting(bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    testing_ = on;
}

// Starts no load by itself: the flag is read in initialize, after an ad closes or fails to show,
// and when a load fails.
void LocalAdService::setAutoCache(int adTypes, bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    if (adTypes & AdType::RewardedVideo) rewarded_.autoCache = on;
    if (adTypes & AdType::Interstitial) interstitial_.autoCache = on;
}

void LocalAdService::setChildDirectedTreatment(bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    childDirected_ = on;
}

// Both answers arrive before this returns, on the caller's thread and without any lock held.
void LocalAdService::requestPermissions(IPermissionListener* listener) {
    if (!listener) return;
    listener->writeExternalStorageResponse(0);
    listener->accessCoarseLocationResponse(0);
}

void LocalAdService::StartLoad(Kind& k, double now) {
    // A kind that is loading, loaded or showing is left alone, so repeated requests neither
    // restart the delay nor discard a ready ad.
    if (k.slot != Slot::Empty) return;
    k.slot = Slot::Loading;
    k.due = now + settings_.loadDelay;
    k.wanted = false;
    // Advance skips its work while quiet_ is set, so whatever creates work for a tick must clear
    // it; otherwise this load would never be seen to come due. The caller holds mu_.
    quiet_.store(false, std::memory_order_release);
}

void LocalAdService::cache(int adTypes) {
    std::lock_guard<std::mutex> lock(mu_);
    if (settings_.mode == AdNetworkMode::Off) return;
    for (int type : {AdType::RewardedVideo, AdType::Interstitial}) {
        if (!(adTypes & type)) continue;
        Kind& k = KindOf(type);
        // Before initialize the request is only remembered, and initialize starts it if its own
        // adTypes include the kind.
        if (initialised_)
            StartLoad(k, now_);
        else
            k.wanted = true;
    }
}

void LocalAdService::setRewardedVideoCallbacks(IRewardedVideoListener* listener) {
    // Tick holds deliverMu_ for a whole batch, so once this returns the former listener gets no
    // more calls. For the same reason a listener must not set callbacks from inside a callback: it
    // would wait on a lock its own thread holds.
    std::lock_guard<std::mutex> lock(deliverMu_);
    rewardedListener_ = listener;
}

void LocalAdService::setInterstitialCallbacks(IInterstitialListener* listener) {
    std::lock_guard<std::mutex> lock(deliverMu_);
    interstitialListener_ = listener;
}

void LocalAdService::muteVideosIfCallsMuted(bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    muteWithCalls_ = on;
}

void LocalAdService::initialize(const std::string& appKey, int adTypes, bool) {
    std::lock_guard<std::mutex> lock(mu_);
    // A network knows its apps by key; with a malformed one it never starts.
    if (settings_.mode == AdNetworkMode::Off || initialised_ || !IsAdAppKey(appKey)) return;
    appKey_ = appKey;
    initialised_ = true;
    // From here on the network has work of its own; a game that never asks for ads never pays for a
    // thread, and a scene that does pays as it starts, not in a frame of play.
    StartThread();
    for (int type : {AdType::RewardedVideo, AdType::Interstitial}) {
        Kind& k = KindOf(type);
        if ((adTypes & type) && (k.autoCache || k.wanted)) StartLoad(k, now_);
    }
}

// Every requested kind must be loaded; a mask that names neither kind gives false.
bool LocalAdService::isLoaded(int adTypes) {
    std::lock_guard<std::mutex> lock(mu_);
    bool any = false;
    for (int type : {AdType::RewardedVideo, AdType::Interstitial}) {
        if (!(adTypes & type)) continue;
        any = true;
        if (KindOf(type).slot != Slot::Loaded) return false;
    }
    return any;
}

bool LocalAdService::show(int adTypes) {
    std::lock_guard<std::mutex> lock(mu_);
    // Exactly one kind is accepted; a mask with both bits is refused.
    if (adTypes != AdType::RewardedVideo && adTypes != AdType::Interstitial) return false;
    Kind& k = KindOf(adTypes);
    if (k.slot != Slot::Loaded || showing_.adType != 0) return false;
    const bool rewarded = adTypes == AdType::RewardedVideo;
    quiet_.store(false, std::memory_order_release);
    if (settings_.mode == AdNetworkMode::FailsToShow) {
        // The slot is emptied first because StartLoad acts only on an empty one. The listener
        // hears of the failure at the next tick, after this has returned false.
        k.slot = Slot::Empty;
        if (k.autoCache) StartLoad(k, now_);
        outbox_.push_back({rewarded ? Note::RewardedShowFailed : Note::InterstitialShowFailed});
        return false;
    }
    k.slot = Slot::Showing;
    showing_ = {adTypes, rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds, rewarded,
                nextCreative_};
    showingAny_.store(true, std::memory_order_release);
    nextCreative_ = (nextCreative_ + 1) % kCreatives;
    // The end is fixed on the service's clock: shown at 10 with 15 seconds to run, the ad ends at
    // 25, and Advance derives secondsLeft from that each frame.
    showEnd_ = now_ + showing_.secondsLeft;
    endHandled_ = false;
    outbox_.push_back({rewarded ? Note::RewardedShown : Note::InterstitialShown});
    return true;
}

AdShowing LocalAdService::showing() {
    // The flag spares callers the lock while nothing shows, so it must change along with showing_.
    if (!showingAny_.load(std::memory_order_acquire)) return {};
    std::lock_guard<std::mutex> lock(mu_);
    return showing_;
}

void LocalAdService::closeAd() {
    std::lock_guard<std::mutex> lock(mu_);
    if (commands_.size() < kQueueRoom) commands_.push_back(Command::Close);
    quiet_.store(false, std::memory_order_release);
}

void LocalAdService::clickAd() {
    std::lock_guard<std::mutex> lock(mu_);
    if (commands_.size() < kQueueRoom) commands_.push_back(Command::Click);
    quiet_.store(false, std::memory_order_release);
}

void LocalAdService::Configure(const AdNetworkSettings& s) {
    std::lock_guard<std::mutex> lock(mu_);
    // A change between modes other than Off keeps the slots and the due times already set.
    settings_ = s;
    if (s.mode != AdNetworkMode::Off) return;
    // Switched off: what was loaded is gone, what shows goes without a word.
    for (Kind* k : {&rewarded_, &interstitial_}) k->slot = Slot::Empty;
    showing_ = {};
    showingAny_.store(false, std::memory_order_release);
    commands_.clear();
    outbox_.clear();
}

AdNetworkSettings LocalAdService::settings() {
    std::lock_guard<std::mutex> lock(mu_);
    return settings_;
}

// Needs no initialize and reports no event. A load in progress is replaced without its loaded
// callback, and quiet_ can stay set because a loaded ad needs no tick until it is shown.
void LocalAdService::Preload(int adTypes) {
    std::lock_guard<std::mutex> lock(mu_);
    for (int type : {AdType::RewardedVideo, AdType::Interstitial})
        if (adTypes & type) KindOf(type).slot = Slot::Loaded;
}

void LocalAdService::SetFreeRunning(bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    freeRunning_ = on;
}

LocalAdService::State LocalAdService::state() {
    std::lock_guard<std::mutex> lock(mu_);
    State s;
    s.initialised = initialised_;
    s.rewardedLoaded = rewarded_.slot == Slot::Loaded;
    s.interstitialLoaded = interstitial_.slot == Slot::Loaded;
    s.rewardedLoading = rewarded_.slot == Slot::Loading;
    s.interstitialLoading = interstitial_.slot == Slot::Loading;
    s.showing = showing_;
    s.delivered = delivered_;
    return s;
}

// Tells whether a tick would have something to do now; the caller holds mu_. Its time tests match
// those in Work. endHandled_ keeps an ended interstitial, still waiting to be closed, from causing
// a tick every frame.
bool LocalAdService::Due() const {
    if (!commands_.empty() || !outbox_.empty()) return true;
    for (const Kind* k : {&rewarded_, &interstitial_})
        if (k->slot == Slot::Loading && k->due <= now_) return true;
    return showing_.adType != 0 && !endHandled_ && now_ >= showEnd_;
}

// Stricter than not being due: a load still pending or an ad still showing needs the clock watched
// each frame, so neither counts as quiet.
bool LocalAdService::Quiet() const {
    for (const Kind* k : {&rewarded_, &interstitial_})
        if (k->slot == Slot::Loading) return false;
    return showing_.adType == 0 && commands_.empty() && outbox_.empty();
}

void LocalAdService::Advance(double now) {
    // The idle path takes no lock but still stores the time, since cache and show reckon from
    // now_.
    if (quiet_.load(std::memory_order_acquire)) {
        now_.store(now, std::memory_order_relaxed);
        return;
    }
    std::unique_lock<std::mutex> lock(mu_);
    now_.store(now, std::memory_order_relaxed);
    if (showing_.adType != 0) showing_.secondsLeft = showEnd_ > now ? showEnd_ - now : 0;
    if (!Due()) {
        if (Quiet()) quiet_.store(true, std::memory_order_relaxed);
        return;
    }
    const long long tick = ++ticks_;
#ifdef __EMSCRIPTEN__
    // The page has no threads: the network's tick runs here, in the frame it fell due in.
    static_cast<void>(tick);
    Tick(lock);
#else
    StartThread();  // for what came due without an initialisation: a preloaded ad shown
    wake_.notify_one();
    // Waiting releases mu_, which lets the worker in, and the frame goes on only after this tick's
    // callbacks have returned. A listener must therefore not wait for the frame's thread. stop_
    // ends the wait when the worker quits.
    if (!freeRunning_) done_.wait(lock, [&] { return ticksDone_ >= tick || stop_; });
#endif
}

void LocalAdService::Work(std::vector<Event>& out) {
    // Queued events go out first, so an ad's shown event precedes its finished or closed event
    // even within one tick.
    out.insert(out.end(), outbox_.begin(), outbox_.end());
    outbox_.clear();
    if (settings_.mode == AdNetworkMode::Off) {
        commands_.clear();
        return;
    }
    // Loads that have come back.
    for (int type : {AdType::RewardedVideo, AdType::Interstitial}) {
        Kind& k = KindOf(type);
        if (k.slot != Slot::Loading || k.due > now_) continue;
        const bool rewarded = type == AdType::RewardedVideo;
        if (settings_.mode == AdNetworkMode::NeverLoads) {
            out.push_back({rewarded ? Note::RewardedFailedToLoad : Note::InterstitialFailedToLoad});
            if (k.autoCache) {
                // The slot stays Loading and only the due time moves: failing at 10 with a retry
                // delay of 5, it fails again at 15. Without autoCache the kind goes empty and
                // waits for another request.
                k.due = now_ + settings_.retryDelay;
            } else {
                k.slot = Slot::Empty;
            }
            continue;
        }
        k.slot = Slot::Loaded;
        out.push_back({rewarded ? Note::RewardedLoaded : Note::InterstitialLoaded, false});
    }
    // The showing ad's clock, then what the player did.
    auto closeShowing = [&](Note note, bool flag) {
        // The kind is looked up before showing_ is cleared, and its slot emptied before StartLoad,
        // which would otherwise do nothing.
        Kind& k = KindOf(showing_.adType);
        k.slot = Slot::Empty;
        if (k.autoCache) StartLoad(k, now_);
        showing_ = {};
        showingAny_.store(false, std::memory_order_release);
        out.push_back({note, flag});
    };
    // Handled before the commands, so a close that arrives in the tick where an interstitial ends
    // already finds it closable.
    if (showing_.adType != 0 && !endHandled_ && now_ >= showEnd_) {
        endHandled_ = true;
        showing_.secondsLeft = 0;
        if (showing_.adType == AdType::RewardedVideo) {
            // Watched to the end: the reward, and the video closes itself.
            out.push_back({Note::RewardedFinished});
            closeShowing(Note::RewardedClosed, true);
        } else {
            showing_.closable = true;
        }
    }
    for (Command c : commands_) {
        // Commands left over after the ad has closed are skipped, and a close that comes before
        // the ad is closable is lost, not kept for later.
        if (showing_.adType == 0) continue;
        const bool rewarded = showing_.adType == AdType::RewardedVideo;
        if (c == Command::Click) {
            out.push_back({rewarded ? Note::RewardedClicked : Note::InterstitialClicked});
        } else if (showing_.closable) {
            closeShowing(rewarded ? Note::RewardedClosed : Note::InterstitialClosed, false);
        }
    }
    commands_.clear();
}

// Runs under deliverMu_ on the thread that ticks. An event without a listener is dropped, though
// Tick still counts it as delivered.
void LocalAdService::Deliver(const Event& e) {
    IRewardedVideoListener* r = rewardedListener_;
    IInterstitialListener* i = interstitialListener_;
    switch (e.note) {
        case Note::RewardedLoaded:
            if (r) r->onRewardedVideoLoaded(e.flag);
            break;
        case Note::RewardedFailedToLoad:
            if (r) r->onRewardedVideoFailedToLoad();
            break;
        case Note::RewardedShowFailed:
            if (r) r->onRewardedVideoShowFailed();
            break;
        case Note::RewardedShown:
            if (r) r->onRewardedVideoShown();
            break;
        case Note::RewardedFinished:
            if (r) r->onRewardedVideoFinished(kRewardAmount, "continue");
            break;
        case Note::RewardedClosed:
            if (r) r->onRewardedVideoClosed(e.flag);
            break;
        case Note::RewardedClicked:
            if (r) r->onRewardedVideoClicked();
            break;
        case Note::InterstitialLoaded:
            if (i) i->onInterstitialLoaded(e.flag);
            break;
        case Note::InterstitialFailedToLoad:
            if (i) i->onInterstitialFailedToLoad();
            break;
        case Note::InterstitialShowFailed:
            if (i) i->onInterstitialShowFailed();
            break;
        case Note::InterstitialShown:
            if (i) i->onInterstitialShown();
            break;
        case Note::InterstitialClosed:
            if (i) i->onInterstitialClosed();
            break;
        case Note::InterstitialClicked:
            if (i) i->onInterstitialClicked();
            break;
    }
}

void LocalAdService::StartThread() {
#ifndef __EMSCRIPTEN__
    // The thread waits for mu_, which the caller holds.
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
#endif
}

void LocalAdService::Loop() {
    std::unique_lock<std::mutex> lock(mu_);
    for (;;) {
        // Comparing counters rather than trusting the wake-up means a tick requested while the
        // worker was busy is not lost, and several requested together are served by one run.
        wake_.wait(lock, [&] { return stop_ || ticksDone_ < ticks_; });
        if (stop_) break;
        Tick(lock);
    }
    done_.notify_all();
}

void LocalAdService::Tick(std::unique_lock<std::mutex>& lock) {
    std::vector<Event>& batch = batch_;
    // Noted before mu_ is released, because a free-running frame may request another tick during
    // delivery. If ticks_ goes from 5 to 6 meanwhile, ticksDone_ becomes 5 and Loop runs again.
    const long long tick = ticks_;
    Work(batch);
    // Listeners may call back into the service, for instance to cache or show, and those calls
    // take mu_. It is locked again afterwards because the counters need it and Loop's wait expects
    // it held.
    lock.unlock();
    {
        std::lock_guard<std::mutex> told(deliverMu_);
        for (const Event& e : batch) Deliver(e);
    }
    lock.lock();
    delivered_ += static_cast<long long>(batch.size());
    batch.clear();
    ticksDone_ = tick;
    done_.notify_all();
}

}  // namespace dl
