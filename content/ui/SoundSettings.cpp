#include "content/ui/SoundSettings.h"

#include <algorithm>
#include <string>

#include "art/Palette.h"
#include "content/ui/Widgets.h"
#include "engine/PrefKeys.h"
#include "engine/World.h"
#include "sound/Clips.h"

namespace dl {

namespace {

int Step(IPreferences& p, const char* key) {
    return std::clamp(p.GetInt(key, SoundSettings::kSteps), 0, SoundSettings::kSteps);
}

}  // namespace

float SoundSettings::Gain(int step) {
    const float x = static_cast<float>(std::clamp(step, 0, kSteps)) / kSteps;
    return x * x;
}

void SoundSettings::Apply(World& world) {
    IPreferences& p = world.prefs();
    AudioMix& mix = world.audio().mix();
    mix.music = Gain(Step(p, keys::kMusicVolume));
    mix.effects = Gain(Step(p, keys::kEffectsVolume));
    mix.mute = p.GetInt(keys::kSoundMuted) != 0;
}

void SoundSettings::Awake() {
    Apply(world());
}

void SoundSettings::Start() {
    Show();
}

void SoundSettings::Store(const char* key, int value) {
    IPreferences& p = world().prefs();
    p.SetInt(key, value);
    static_cast<void>(p.Save());  // a failed write stays pending and the notice tells the player
    Apply(world());
    Show();
}

void SoundSettings::ChangeMusic(int by) {
    Store(keys::kMusicVolume, std::clamp(Step(world().prefs(), keys::kMusicVolume) + by, 0, kSteps));
}

void SoundSettings::ChangeEffects(int by) {
    Store(keys::kEffectsVolume, std::clamp(Step(world().prefs(), keys::kEffectsVolume) + by, 0, kSteps));
    if (preview) world().audio().PlayClipAtPoint(preview, transform().position(), 1);
}

void SoundSettings::ToggleMute() {
    Store(keys::kSoundMuted, world().prefs().GetInt(keys::kSoundMuted) != 0 ? 0 : 1);
}

void SoundSettings::Show() {
    IPreferences& p = world().prefs();
    if (musicLabel) musicLabel->text = "Music " + std::to_string(Step(p, keys::kMusicVolume));
    if (effectsLabel) effectsLabel->text = "Effects " + std::to_string(Step(p, keys::kEffectsVolume));
    if (muteLabel) muteLabel->text = p.GetInt(keys::kSoundMuted) != 0 ? "Sound off" : "Sound on";
}

namespace content {

SoundSettings& AddSoundSettings(GameObject& parent, Vector2 pos) {
    using namespace ui;
    namespace pal = palette;
    constexpr Vector2 kCentre{0.5f, 0.5f};
    // The scene's sound follows the stored choice from its first frame, even where the controls
    // sit on a panel that is not shown yet.
    SoundSettings::Apply(parent.world());
    GameObject& box = Rect(parent, "SoundSettings", kCentre, pos, {620, 420});
    auto* s = box.AddComponent<SoundSettings>();
    s->preview = &clips::kClick;
    auto row = [&](const char* name, float y, UIText*& label, void (SoundSettings::*change)(int)) {
        const std::string n = name;
        label = &Text(box, n + "Level", "", kCentre, {0, y}, {340, 110}, 52, pal::kUiText);
        Button(box, n + "Down", "-", kCentre, {-250, y}, {120, 110}, pal::kUiButtonQuiet,
               [s, change] { (s->*change)(-1); });
        Button(box, n + "Up", "+", kCentre, {250, y}, {120, 110}, pal::kUiButtonQuiet,
               [s, change] { (s->*change)(1); });
    };
    row("Music", 140, s->musicLabel, &SoundSettings::ChangeMusic);
    row("Effects", 0, s->effectsLabel, &SoundSettings::ChangeEffects);
    GameObject& mute = Button(box, "Mute", "", kCentre, {0, -140}, {620, 110}, pal::kUiButtonQuiet,
                              [s] { s->ToggleMute(); });
    s->muteLabel = &ButtonLabel(mute);
    return *s;
}

}  // namespace content

}  // namespace dl
