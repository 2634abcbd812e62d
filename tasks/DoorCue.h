#pragma once
// What a player sees and hears of a track door's rules: the lock line on the floor turns from amber
// to red with a clunk when the lanes lock, and a red glare with a sting behind the leaves marks the
// moment the monsters are let out. Presentation only: it reads the door and changes no rule.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "tasks/Door.h"

namespace dl {

class DoorCue : public Component {
public:
    Door* door = nullptr;
    MeshRenderer* line = nullptr;         // the lock line
    Light* glare = nullptr;               // behind the leaves
    AudioSource* lockSound = nullptr;     // on the line, so it sounds where the lanes lock
    AudioSource* releaseSound = nullptr;  // behind the leaves
    Color open{0.9f, 0.6f, 0.1f, 1};
    Color locked{0.95f, 0.08f, 0.05f, 1};
    float glareIntensity = 3;
    float glareSeconds = 1.2f;

    void OnEnable() override;
    void Update() override;
    // Called by the door's opening clip at the moment it asks for the spawn.
    void Release();

private:
    void ShowLine(Color c);
    bool locked_ = false;
    float glareLeft_ = 0;
};

}  // namespace dl
