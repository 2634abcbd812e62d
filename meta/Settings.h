#pragma once
// The rules of the settings page, apart from its controls: what each setting keeps under its key,
// how a kept value reads back, the volume steps and their gains. A change is written through at
// once; a write that fails stays pending and the save notice tells the player.
#include "engine/AudioSystem.h"
#include "engine/PrefKeys.h"
#include "engine/Preferences.h"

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

bool IsOn(IPreferences& prefs, Switch s);
void Keep(IPreferences& prefs, Switch s, bool on);
// Keeps the other state and returns it.
bool Flip(IPreferences& prefs, Switch s);

}  // namespace dl::settings
