/*
 * Reads settings from the preferences and writes changes back, holding nothing between calls, so
 * each question goes to the store again. A kept value that makes no sense is mended as it is read,
 * by a clamp or a default, and the row itself stays as it was until the next change. Changes start
 * from that mended reading and end in Write, which saves at once.
 */
#include "meta/Settings.h"

#include <algorithm>
#include <array>

#include "engine/Input.h"

namespace dl::settings {

namespace {

void Write(IPreferences& prefs, const char* key, int value) {
    prefs.SetInt(key, value);
    static_cast<void>(prefs.Save());  // a failed write stays pending and the notice tells the player
}

struct Bound {
    const char* key;
    Key fallback;
};
// Indexed by the Action's value, so the rows must stand in the enum's order: Left, Right, Pause.
constexpr std::array<Bound, kActions> kBound = {{
    {keys::kKeyLeft, Key::A},
    {keys::kKeyRight, Key::D},
    {keys::kKeyPause, Key::P},
}};

const Bound& BoundOf(Action a) {
    return kBound[static_cast<size_t>(a)];
}

}  // namespace

int VolumeStep(IPreferences& prefs, const char* key) {
    return std::clamp(prefs.GetInt(key, kVolumeSteps), 0, kVolumeSteps);
}

void ChangeVolume(IPreferences& prefs, const char* key, int by) {
    // Counts from the clamped step: a kept 40 moved by -1 becomes 9, not 39.
    Write(prefs, key, std::clamp(VolumeStep(prefs, key) + by, 0, kVolumeSteps));
}

float VolumeGain(int step) {
    // The cast comes before the division, since whole numbers would give 0 for every step below
    // 10. Step 5 gives 0.5, and so a gain of 0.25.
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
    // Turns over the state as read, not the number: a kept 2 is off for an onlyOne switch and
    // becomes 1, but on for the others and becomes 0.
    const bool on = !IsOn(prefs, s);
    Keep(prefs, s, on);
    return on;
}

int TextSize(IPreferences& prefs) {
    return std::clamp(prefs.GetInt(keys::kTextSize, 1), 0, kTextSizes - 1);
}

int NextTextSize(IPreferences& prefs) {
    // From 2 the remainder goes round to 0; a kept 7 reads as 2 first and goes to 0 as well.
    const int next = (TextSize(prefs) + 1) % kTextSizes;
    Write(prefs, keys::kTextSize, next);
    return next;
}

float TextScale(int step) {
    constexpr float kScales[kTextSizes] = {0.85f, 1, 1.3f};
    return kScales[std::clamp(step, 0, kTextSizes - 1)];
}

const char* TextSizeName(int step) {
    constexpr const char* kNames[kTextSizes] = {"small", "normal", "large"};
    return kNames[std::clamp(step, 0, kTextSizes - 1)];
}

Quality KeptQuality(IPreferences& prefs) {
    return QualityOf(prefs.GetInt(keys::kQuality, 0));
}

Quality NextQuality(IPreferences& prefs) {
    const auto next = static_cast<Quality>((static_cast<int>(KeptQuality(prefs)) + 1) % kQualities);
    Write(prefs, keys::kQuality, static_cast<int>(next));
    return next;
}

const char* QualityName(Quality q) {
    constexpr const char* kNames[kQualities] = {"auto", "low", "high"};
    // No clamp here, unlike TextSizeName: q must be a real level, and the names must follow the
    // enum's order.
    return kNames[static_cast<int>(q)];
}

bool Bindable(int scancode) {
    // Places on a keyboard run from 4 (A) to 231 (the right-hand Windows key).
    if (scancode < 4 || scancode > 231) return false;
    switch (KeyAtScancode(scancode)) {
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
        case Key::Enter:
        case Key::Space:
        case Key::Escape:
        case Key::F11:
            return false;
        default:
            return true;
    }
}

int BoundKey(IPreferences& prefs, Action a) {
    const Bound& b = BoundOf(a);
    // 0 lies below the bindable places, so a missing key falls to the default by the same test as
    // an unusable one.
    const int kept = prefs.GetInt(b.key, 0);
    return Bindable(kept) ? kept : ScancodeOf(b.fallback);
}

bool Bind(IPreferences& prefs, Action a, int scancode) {
    if (!Bindable(scancode)) return false;
    // Read before any row changes, because an action that loses its key is given this one.
    const int old = BoundKey(prefs, a);
    for (int i = 0; i < kActions; ++i) {
        const auto other = static_cast<Action>(i);
        // Compares through BoundKey so that defaults count too: with nothing kept, moving Left to
        // D finds Right there and gives it A's place. Only set here; the Write below saves both
        // rows together.
        if (other != a && BoundKey(prefs, other) == scancode) prefs.SetInt(BoundOf(other).key, old);
    }
    Write(prefs, BoundOf(a).key, scancode);
    return true;
}

std::string KeyName(int scancode) {
    // The US layout's letters and digits, then the few others a player is likely to pick.
    if (scancode >= 4 && scancode <= 29) return std::string(1, static_cast<char>('A' + scancode - 4));
    // The row runs 1 to 9 and then 0, so 38 gives "9" and 39 needs a case of its own.
    if (scancode >= 30 && scancode <= 38) return std::string(1, static_cast<char>('1' + scancode - 30));
    if (scancode == 39) return "0";
    struct Named {
        int scancode;
        const char* name;
    };
    // Left and right modifiers share a name: 224 and 228 both read "Ctrl".
    static constexpr Named kNamed[] = {{43, "Tab"},  {45, "-"},      {46, "="},      {47, "["},
                                       {48, "]"},    {49, "\\"},     {51, ";"},      {52, "'"},
                                       {53, "`"},    {54, ","},      {55, "."},      {56, "/"},
                                       {57, "Caps"}, {76, "Delete"}, {224, "Ctrl"},  {225, "Shift"},
                                       {226, "Alt"}, {228, "Ctrl"},  {229, "Shift"}, {230, "Alt"}};
    for (const Named& n : kNamed)
        if (n.scancode == scancode) return n.name;
    // 58 gives "F1" and 69 gives "F12".
    if (scancode >= 58 && scancode <= 69) return "F" + std::to_string(scancode - 57);
    return "key " + std::to_string(scancode);
}

}  // namespace dl::settings
