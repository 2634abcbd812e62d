/*
 * Polls the door each frame and turns its played flag into a one-time change of line colour and a
 * sound, while Release starts a glare that Update then fades out.
 */
#include "tasks/DoorCue.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

void DoorCue::OnEnable() {
    locked_ = false;
    glareLeft_ = 0;
    ShowLine(open);
    if (glare) glare->intensity = 0;
}

void DoorCue::Update() {
    if (door && door->played && !locked_) {
        locked_ = true;
        ShowLine(locked);
        // A silent door neither sounds nor opens; its lock still shows.
        if (lockSound && door->playSound) lockSound->Play();
    }
    if (glareLeft_ > 0 && glare) {
        glareLeft_ -= world().time().deltaTime;
        // Fades linearly: with 1.2 seconds set and 0.6 left, k is 0.5 and an intensity of 3 drops
        // to 1.5.
        const float k = glareLeft_ > 0 ? glareLeft_ / glareSeconds : 0;
        glare->intensity = glareIntensity * k;
        if (glareLeft_ <= 0) glareLeft_ = 0;
    }
}

void DoorCue::Release() {
    glareLeft_ = glareSeconds;
    if (glare) glare->intensity = glareIntensity;
    if (releaseSound) releaseSound->Play();
}

void DoorCue::ShowLine(Color c) {
    if (!line) return;
    line->color = c;
    line->emission = {c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, 1};
}

}  // namespace dl
