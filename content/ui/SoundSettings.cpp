/*
 * Turns taps into stored volume and mute settings, then carries them to the mix and the labels.
 * Each change writes the preferences first and goes through Changed, which reads them back, so
 * preferences, mix and text agree.
 */
#include "content/ui/SoundSettings.h"

#include <string>

#include "art/Palette.h"
#include "content/ui/Widgets.h"
#include "engine/PrefKeys.h"
#include "engine/World.h"
#include "meta/Settings.h"
#include "sound/Clips.h"

namespace dl {

// Only the mix is set here; the labels wait for Start.
void SoundSettings::Awake() {
    settings::ApplySound(world().prefs(), world().audio().mix());
}

void SoundSettings::Start() {
    Show();
}

void SoundSettings::Changed() {
    settings::ApplySound(world().prefs(), world().audio().mix());
    Show();
}

void SoundSettings::ChangeMusic(int by) {
    settings::ChangeVolume(world().prefs(), keys::kMusicVolume, by);
    Changed();
}

void SoundSettings::ChangeEffects(int by) {
    settings::ChangeVolume(world().prefs(), keys::kEffectsVolume, by);
    Changed();
    // After Changed, so the click is heard at the volume just chosen and not the one before.
    if (preview) world().audio().PlayClipAtPoint(preview, transform().position(), 1);
}

void SoundSettings::ToggleMute() {
    settings::Flip(world().prefs(), settings::kMute);
    Changed();
}

// Labels are optional; a null one is skipped.
void SoundSettings::Show() {
    IPreferences& p = world().prefs();
    if (musicLabel) musicLabel->text = "Music " + std::to_string(settings::VolumeStep(p, keys::kMusicVolume));
    if (effectsLabel)
        effectsLabel->text = "Effects " + std::to_string(settings::VolumeStep(p, keys::kEffectsVolume));
    if (muteLabel) muteLabel->text = settings::IsOn(p, settings::kMute) ? "Sound off" : "Sound on";
}

namespace content {

SoundSettings& AddSoundSettings(GameObject& parent, Vector2 pos) {
    using namespace ui;
    namespace pal = palette;
    constexpr Vector2 kCentre{0.5f, 0.5f};
    // The scene's sound follows the stored choice from its first frame, even where the controls
    // sit on a panel that is not shown yet.
    settings::ApplySound(parent.world().prefs(), parent.world().audio().mix());
    GameObject& box = Rect(parent, "SoundSettings", kCentre, pos, {620, 420});
    auto* s = box.AddComponent<SoundSettings>();
    s->preview = &clips::kClick;
    // label is a reference to the component's own pointer, so the row fills it in for Show. The
    // button handlers outlive this function and therefore copy s and change.
    auto row = [&](const char* name, float y, UIText*& label, void (SoundSettings::*change)(int)) {
        const std::string n = name;
        label = &Text(box, n + "Level", "", kCentre, {0, y}, {340, 110}, 52, pal::kUiText);
        // Minus spans -310 to -190 and the level text -170 to 170, so 20 stays between them; plus
        // mirrors it.
        Button(box, n + "Down", "-", kCentre, {-250, y}, {120, 110}, pal::kUiButtonQuiet,
               [s, change] { (s->*change)(-1); });
        Button(box, n + "Up", "+", kCentre, {250, y}, {120, 110}, pal::kUiButtonQuiet,
               [s, change] { (s->*change)(1); });
    };
    // Rows 110 high at 140, 0 and -140 leave 30 between them and end at 195 either way, inside the
    // box's 210.
    row("Music", 140, s->musicLabel, &SoundSettings::ChangeMusic);
    row("Effects", 0, s->effectsLabel, &SoundSettings::ChangeEffects);
    // Built with no text; Start fills it through Show.
    GameObject& mute = Button(box, "Mute", "", kCentre, {0, -140}, {620, 110}, pal::kUiButtonQuiet,
                              [s] { s->ToggleMute(); });
    s->muteLabel = &ButtonLabel(mute);
    return *s;
}

}  // namespace content

}  // namespace dl
