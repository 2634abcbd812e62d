#pragma once
// The ad network: interstitials and rewarded videos. Listeners are called on the network's own
// thread; whoever acts on the game from there must hand the work to the main-thread dispatcher.
#include <string>

namespace dl {

namespace AdType {
constexpr int Interstitial = 3;
constexpr int RewardedVideo = 128;
}  // namespace AdType

class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void onRewardedVideoLoaded(bool precache) = 0;
    virtual void onRewardedVideoFailedToLoad() = 0;
    virtual void onRewardedVideoShowFailed() = 0;
    virtual void onRewardedVideoShown() = 0;
    virtual void onRewardedVideoFinished(double amount, std::string name) = 0;
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoExpired() = 0;
    virtual void onRewardedVideoClicked() = 0;
};

class IInterstitialListener {
public:
    virtual ~IInterstitialListener() = default;
    virtual void onInterstitialLoaded(bool isPrecache) = 0;
    virtual void onInterstitialFailedToLoad() = 0;
    virtual void onInterstitialShowFailed() = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialClosed() = 0;
    virtual void onInterstitialClicked() = 0;
    virtual void onInterstitialExpired() = 0;
};

class IPermissionListener {
public:
    virtual ~IPermissionListener() = default;
    virtual void writeExternalStorageResponse(int result) = 0;
    virtual void accessCoarseLocationResponse(int result) = 0;
};

class IAdService {
public:
    virtual ~IAdService() = default;
    virtual void setTesting(bool on) = 0;
    virtual void setAutoCache(int adTypes, bool on) = 0;
    virtual void setChildDirectedTreatment(bool on) = 0;
    virtual void disableLocationPermissionCheck() = 0;
    virtual void disableWriteExternalStoragePermissionCheck() = 0;
    virtual void requestPermissions(IPermissionListener* listener) = 0;
    virtual void cache(int adTypes) = 0;
    // Returns once no call to the listener it replaces is under way, so that one can go at once;
    // never called from inside a listener.
    virtual void setRewardedVideoCallbacks(IRewardedVideoListener* listener) = 0;
    virtual void setInterstitialCallbacks(IInterstitialListener* listener) = 0;
    virtual void muteVideosIfCallsMuted(bool on) = 0;
    virtual void initialize(const std::string& appKey, int adTypes, bool consent) = 0;
    virtual bool isLoaded(int adTypes) = 0;
    virtual bool show(int adTypes) = 0;
};

// What an ad network has on screen, for the game's overlay to draw; the network owns the ad and
// its clock, the overlay draws it and passes the player's taps back.
struct AdShowing {
    int adType = 0;          // 0 while nothing shows
    double secondsLeft = 0;  // to the reward (rewarded video) or until it can be closed
    bool closable = false;
    int creative = 0;  // which house advert, for the overlay to pick a picture
};

class IAdScreen {
public:
    virtual ~IAdScreen() = default;
    virtual AdShowing showing() = 0;
    // The player's close button; a rewarded video closed before its end brings no reward.
    virtual void closeAd() = 0;
    virtual void clickAd() = 0;
};

}  // namespace dl
