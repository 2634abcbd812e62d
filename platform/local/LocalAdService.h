#pragma once
// The built-in ad network. For now it never has an ad to show; it only keeps what it was told.
#include <string>

#include "engine/AdService.h"

namespace dl {

class LocalAdService : public IAdService {
public:
    void setTesting(bool on) override { testing = on; }
    void setAutoCache(int, bool) override {}
    void setChildDirectedTreatment(bool) override {}
    void disableLocationPermissionCheck() override {}
    void disableWriteExternalStoragePermissionCheck() override {}
    void requestPermissions(IPermissionListener*) override {}
    void cache(int adTypes) override { cached |= adTypes; }
    void setRewardedVideoCallbacks(IRewardedVideoListener* l) override { rewarded = l; }
    void setInterstitialCallbacks(IInterstitialListener* l) override { interstitial = l; }
    void muteVideosIfCallsMuted(bool) override {}
    void initialize(const std::string& appKey, int, bool) override {
        key = appKey;
        initialised = true;
    }
    bool isLoaded(int adTypes) override { return (loaded & adTypes) == adTypes && adTypes != 0; }
    bool show(int) override { return false; }

    bool testing = false, initialised = false;
    int cached = 0;
    int loaded = 0;  // ad types that are ready to show
    std::string key;
    IRewardedVideoListener* rewarded = nullptr;
    IInterstitialListener* interstitial = nullptr;
};

}  // namespace dl
