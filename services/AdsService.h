#pragma once
// The glue to the ad network: sets it up when the scene starts, plays a rewarded video to continue
// a lost run and an interstitial between runs. The network calls the listeners on a thread of its
// own; the two notifications that act on the game only hand an action to the main-thread
// dispatcher, and the game is touched in that action, on the main thread.
#include <string>

#include "engine/AdService.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace dl {

class IMainThreadDispatcher;

class AdsService : public Component,
                   public IRewardedVideoListener,
                   public IInterstitialListener,
                   public IPermissionListener {
public:
    static Ref<AdsService> Instance;
    // A build setting: 48 lowercase hexadecimal characters.
    static const std::string appKey;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void showRewardedVideo();
    void showInterstitial();

    void onRewardedVideoLoaded(bool precache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoFinished(double amount, std::string name) override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoExpired() override;
    void onRewardedVideoClicked() override;

    void onInterstitialLoaded(bool isPrecache) override;
    void onInterstitialFailedToLoad() override;
    void onInterstitialShowFailed() override;
    void onInterstitialShown() override;
    void onInterstitialClosed() override;
    void onInterstitialClicked() override;
    void onInterstitialExpired() override;

    void writeExternalStorageResponse(int result) override;
    void accessCoarseLocationResponse(int result) override;

private:
    IAdService* ads() const;
    // Read on the network's thread; written before the listeners are registered.
    IMainThreadDispatcher* dispatcher_ = nullptr;
};

}  // namespace dl
