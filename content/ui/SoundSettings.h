#pragma once
// The player's sound settings: music volume, effects volume and mute, kept in the preferences under
// keys of our own and put into the world's mix at once. Both scenes carry the controls.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"

namespace dl {

class World;

class SoundSettings : public Component {
public:
    // Volumes are steps 0..kSteps; a missing key means full volume.
    static constexpr int kSteps = 10;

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

    // The stored choice into the world's mix; out-of-range values are taken to the nearest end.
    static void Apply(World& world);
    // Gain of a volume step: by the square, so each step sounds about as big as the last.
    static float Gain(int step);

private:
    void Store(const char* key, int value);
    void Show();
};

namespace content {
// The controls, centred at pos in parent: music and effects, each with a minus and a plus, and the
// mute button under them.
SoundSettings& AddSoundSettings(GameObject& parent, Vector2 pos);
}  // namespace content

}  // namespace dl
