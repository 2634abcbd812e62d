#include "services/AdsService.h"

#include <functional>
#include <memory>

#include "engine/MainThreadDispatcher.h"
#include "engine/PrefKeys.h"
#include "engine/World.h"
#include "meta/MenuScript.h"
#include "run/SwipeController.h"
#include "tasks/EnemyGenerator.h"

#ifndef DL_AD_APP_KEY
#error "DL_AD_APP_KEY is set by the build (the DL_AD_APP_KEY cache variable)"
#endif

namespace dl {

Ref<AdsService> AdsService::Instance;
const std::string AdsService::appKey = DL_AD_APP_KEY;

namespace {

constexpr int kBothKinds = AdType::Interstitial | AdType::RewardedVideo;  // 131

using Action = std::shared_ptr<const std::function<void()>>;

// Both made on first use, on the network's thread, and kept for the rest of the process. They find
// the game through its single instances when they run, so they outlive any scene.
const Action& ContinueRun() {
    static const Action action = std::make_shared<const std::function<void()>>([] {
        // A scene change since the video ended leaves nothing to continue.
        if (EnemyGenerator* spawner = EnemyGenerator::Instance.get()) spawner->DisableAll();
        if (SwipeController* runner = SwipeController::Instance.get()) runner->Pause(false, true);
    });
    return action;
}

const Action& RestartAfterAd() {
    static const Action action = std::make_shared<const std::function<void()>>([] {
        if (AdsService* glue = AdsService::Instance.get()) MenuScript::RestartGame(glue->world());
    });
    return action;
}

bool Even(int n) {
    return n % 2 == 0;
}

}  // namespace

IAdService* AdsService::ads() const {
    return world().services().ads;
}

void AdsService::Awake() {
    if (!Instance) Instance = this;
}

void AdsService::Start() {
    IAdService* network = ads();
    if (!network) return;
    dispatcher_ = world().services().dispatcher;
    network->setTesting(false);
    network->setAutoCache(AdType::Interstitial, false);
    network->setChildDirectedTreatment(false);
    network->disableLocationPermissionCheck();
    network->disableWriteExternalStoragePermissionCheck();
    network->requestPermissions(this);
    if (Even(world().prefs().GetInt(keys::kPlayed))) network->cache(AdType::Interstitial);
    network->setRewardedVideoCallbacks(this);
    network->setInterstitialCallbacks(this);
    network->muteVideosIfCallsMuted(true);
    network->initialize(appKey, kBothKinds, true);
}

void AdsService::OnDestroy() {
    // The network must not call a glue that is gone; the next scene's glue registers itself.
    if (IAdService* network = ads()) {
        network->setRewardedVideoCallbacks(nullptr);
        network->setInterstitialCallbacks(nullptr);
    }
}

void AdsService::showRewardedVideo() {
    IAdService* network = ads();
    if (network && network->isLoaded(AdType::RewardedVideo)) network->show(AdType::RewardedVideo);
}

void AdsService::showInterstitial() {
    IAdService* network = ads();
    if (!Even(world().prefs().GetInt(keys::kPlayed)) || !network ||
        !network->isLoaded(AdType::Interstitial)) {
        MenuScript::RestartGame(world());
        return;
    }
    // The restart follows when the network reports the ad closed.
    network->show(AdType::Interstitial);
}

void AdsService::onRewardedVideoFinished(double, std::string) {
    if (dispatcher_) dispatcher_->Enqueue(ContinueRun());
}

void AdsService::onInterstitialClosed() {
    if (dispatcher_) dispatcher_->Enqueue(RestartAfterAd());
}

void AdsService::onRewardedVideoLoaded(bool) {}
void AdsService::onRewardedVideoFailedToLoad() {}
void AdsService::onRewardedVideoShowFailed() {}
void AdsService::onRewardedVideoShown() {}
void AdsService::onRewardedVideoClosed(bool) {}
void AdsService::onRewardedVideoExpired() {}
void AdsService::onRewardedVideoClicked() {}
void AdsService::onInterstitialLoaded(bool) {}
void AdsService::onInterstitialFailedToLoad() {}
void AdsService::onInterstitialShowFailed() {}
void AdsService::onInterstitialShown() {}
void AdsService::onInterstitialClicked() {}
void AdsService::onInterstitialExpired() {}
void AdsService::writeExternalStorageResponse(int) {}
void AdsService::accessCoarseLocationResponse(int) {}

}  // namespace dl
