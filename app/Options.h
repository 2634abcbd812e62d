#pragma once
// The command line of dreadlanes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/PurchaseService.h"
#include "engine/Result.h"
#include "platform/local/LocalAdService.h"

namespace dl {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<uint64_t> seed;
    std::string dataDir;    // empty: the user's data folder (--data-dir refuses an empty value)
    long long frames = -1;  // stop after this many frames; -1 runs until quit
    std::string script;
    bool autoplay = false;
    int scene = 0;      // build index the headless run starts in
    bool dump = false;  // print a state dump when the headless run ends
    int width = 540, height = 960;
    bool fullscreen = false;
    std::string screenshot;
    long long benchFrames = 0;
    bool firstFrame = false;               // time the start to the first picture shown, then quit
    bool memoryPrefs = false;              // leave nothing on disk
    std::string recordAudio;               // write the mix to this WAV file instead of playing it
    bool mute = false;                     // open no sound device
    std::optional<bool> reducedEffects;    // stored in the preferences when given
    std::vector<std::string> saveCommand;  // "save show|decode|encode|recover"

    // The built-in ad network and store; unset keeps their ordinary behaviour.
    std::optional<AdNetworkMode> adMode;
    std::optional<double> adDelay;  // seconds until an ad is loaded
    std::optional<InitializationFailureReason> storeInitFailure;
    std::optional<PurchaseFailureReason> storePurchaseFailure;
    bool storeHold = false;  // paid purchases wait for the next start
};

// The options, or a message fit for the user.
Result<Options> ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace dl
