#pragma once
// The rules of the settings page, apart from its controls: what each setting keeps under its key,
// how a kept value reads back, the volume steps and their gains. A change is written through at
// once; a write that fails stays pending and the save notice tells the player.
#include <string>

#include "engine/AudioSystem.h"
#include "engine/PrefKeys.h"
#include "engine/Preferences.h"
#include "engine/Quality.h"

namespace dl::settings {

// Volumes are steps 0..kVolumeSteps; a missing key means full volume.
inline constexpr int kVolumeSteps = 10;

// The step kept under key, taken to the nearest end when out of range.
int VolumeStep(IPreferences& prefs, const char* key);
// Moves the kept step by `by`, no further than either end.
void ChangeVolume(IPreferences& prefs, const char* key, int by);
// Gain of a step: by the square, so each step sounds about as big as the last.
float VolumeGain(int step);
// The kept volumes and mute into the mix.
void ApplySound(IPreferences& prefs, AudioMix& mix);

// A switch, kept as 1 or 0. Which kept values read as on is the switch's own: the window tones
// the effects down only for exactly 1 (a hand-edited 2 leaves them whole), the others take
// anything but 0.
struct Switch {
    const char* key;
    bool onlyOne;
};
inline constexpr Switch kMute{keys::kSoundMuted, false};
inline constexpr Switch kFullScreen{keys::kFullScreen, false};
inline constexpr Switch kReducedEffects{keys::kReducedEffects, true};
inline constexpr Switch kColourAssist{keys::kColourAssist, false};
inline constexpr Switch kCaptions{keys::kCaptions, false};

bool IsOn(IPreferences& prefs, Switch s);
void Keep(IPreferences& prefs, Switch s, bool on);
// Keeps the other state and returns it.
bool Flip(IPreferences& prefs, Switch s);

// The menus' and the HUD's text: small, normal (a missing key) or large; an unknown step reads as
// the nearest one.
inline constexpr int kTextSizes = 3;
int TextSize(IPreferences& prefs);
// Keeps the next size, round from the largest to the smallest, and returns it.
int NextTextSize(IPreferences& prefs);
// What a text's authored size is multiplied by at a step.
float TextScale(int step);
const char* TextSizeName(int step);

// The picture's quality: auto (a missing key or any value that is no level), low or high.
Quality KeptQuality(IPreferences& prefs);
// Keeps the next level, round from auto through low to high, and returns it.
Quality NextQuality(IPreferences& prefs);
const char* QualityName(Quality q);

// The run's keys a player may put anywhere on the keyboard, beside the arrows and the pad, which
// stay as they are. Kept as the key's place (scancode); a missing or unusable one reads as the
// default: A, D and P where a US layout has them.
enum class Action { Left, Right, Pause };
inline constexpr int kActions = 3;
int BoundKey(IPreferences& prefs, Action a);
// The arrows, Enter, Space, Escape and F11 are the menus' and the window's, and are refused (false).
// A key another action has moves over, and that action takes this one's old key.
bool Bind(IPreferences& prefs, Action a, int scancode);
bool Bindable(int scancode);
// What the key at a place is called on a US keyboard, for the settings page: "A", "7", "Tab".
std::string KeyName(int scancode);

}  // namespace dl::settings
