#pragma once
// How the built-in ad network and store behave, as the command line and scripts set it: for tests
// and for players who want to see the failures a real provider can have.
#include <optional>
#include <string>
#include <string_view>

#include "engine/PurchaseService.h"
#include "platform/local/LocalAdService.h"

namespace dl {

class Game;
struct Options;
struct ScriptCommand;

// "on", "never", "fail-show", "off".
std::optional<AdNetworkMode> AdModeFromName(std::string_view name);
std::optional<InitializationFailureReason> InitFailureFromName(std::string_view name);
std::optional<PurchaseFailureReason> PurchaseFailureFromName(std::string_view name);
// A delay in seconds from 0 to 3600, as the user wrote it; nothing when it is not one.
std::optional<double> AdDelayFromText(std::string_view text);

// The names for a message that lists them.
extern const char* const kAdModeNames;
extern const char* const kInitFailureNames;
extern const char* const kPurchaseFailureNames;

void ApplyServiceOptions(Game& game, const Options& opt);
// A script's ads or store command.
void ApplyServiceCommand(Game& game, const ScriptCommand& c);

}  // namespace dl
