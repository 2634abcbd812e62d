#include "meta/Settings.h"

#include <algorithm>

namespace dl::settings {

namespace {

void Write(IPreferences& prefs, const char* key, int value) {
    prefs.SetInt(key, value);
    static_cast<void>(prefs.Save());  // a failed write stays pending and the notice tells the player
}

}  // namespace

int VolumeStep(IPreferences& prefs, const char* key) {
    return std::clamp(prefs.GetInt(key, kVolumeSteps), 0, kVolumeSteps);
}

void ChangeVolume(IPreferences& prefs, const char* key, int by) {
    Write(prefs, key, std::clamp(VolumeStep(prefs, key) + by, 0, kVolumeSteps));
}

float VolumeGain(int step) {
    const float x = static_cast<float>(std::clamp(step, 0, kVolumeSteps)) / kVolumeSteps;
    return x * x;
}

void ApplySound(IPreferences& prefs, AudioMix& mix) {
    mix.music = VolumeGain(VolumeStep(prefs, keys::kMusicVolume));
    mix.effects = VolumeGain(VolumeStep(prefs, keys::kEffectsVolume));
    mix.mute = IsOn(prefs, kMute);
}

bool IsOn(IPreferences& prefs, Switch s) {
    const int kept = prefs.GetInt(s.key);
    return s.onlyOne ? kept == 1 : kept != 0;
}

void Keep(IPreferences& prefs, Switch s, bool on) {
    Write(prefs, s.key, on ? 1 : 0);
}

bool Flip(IPreferences& prefs, Switch s) {
    const bool on = !IsOn(prefs, s);
    Keep(prefs, s, on);
    return on;
}

}  // namespace dl::settings
