#pragma once
// The controls of the player's sound settings: music volume, effects volume and mute, kept and
// put into the world's mix at once by the rules in meta/Settings.h. Both scenes carry them.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"

namespace dl {

class SoundSettings : public Component {
public:
    UIText* musicLabel = nullptr;
    UIText* effectsLabel = nullptr;
    UIText* muteLabel = nullptr;
    // Played at the new effects volume as it changes, so the player hears what was chosen.
    const AudioClip* preview = nullptr;

    void Awake() override;
    void Start() override;
    void ChangeMusic(int by);
    void ChangeEffects(int by);
    void ToggleMute();

private:
    // Into the mix and onto the labels, after a change.
    void Changed();
    void Show();
};

namespace content {
// The controls, centred at pos in parent: music and effects, each with a minus and a plus, and the
// mute button under them.
SoundSettings& AddSoundSettings(GameObject& parent, Vector2 pos);
}  // namespace content

}  // namespace dl
