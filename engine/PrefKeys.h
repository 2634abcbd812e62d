#pragma once
// Every preference key of the game, named once. The names are what the player's data folder
// holds, so they never change.
namespace dl::keys {

// The saved record (Base64 text), and an unreadable one set aside so the next save cannot destroy it.
inline constexpr const char *kData = "data", *kDataDamaged = "data.damaged";
// A pack's card from its payment until the pack screen settles it (beside "data", whose format older
// builds read), and an unreadable one set aside.
inline constexpr const char *kDataOwed = "data.owed", *kDataOwedDamaged = "data.owed.damaged";
// Runs started (the tutorial stops the first; interstitials follow the even ones) and the best score.
inline constexpr const char *kPlayed = "played", *kBest = "best";
// The medals a player holds, one count each.
inline constexpr const char *kBronze = "bronze", *kSilver = "silver", *kGold = "gold";
// Settings (integers): volumes in steps, mute, full screen, toned-down effects, colour names on the
// colour options.
inline constexpr const char *kMusicVolume = "musicVolume", *kEffectsVolume = "effectsVolume";
inline constexpr const char *kSoundMuted = "soundMuted", *kFullScreen = "fullScreen";
inline constexpr const char *kReducedEffects = "reducedEffects", *kColourAssist = "colourAssist";
// The size of the menus' text in steps, and the run's keys the player placed: each a key's place on
// the keyboard (its scancode).
inline constexpr const char* kTextSize = "textSize";
inline constexpr const char *kKeyLeft = "keyLeft", *kKeyRight = "keyRight", *kKeyPause = "keyPause";
// Captions of the run's sounds, off unless set.
inline constexpr const char* kCaptions = "captions";
// The picture's quality (engine/Quality.h): auto unless set.
inline constexpr const char* kQuality = "quality";

}  // namespace dl::keys
