#pragma once
// How a hit, a loss and a wave passed in a right lane feel: the screen's edge flashes, the camera is
// kicked, and a fatal catch pulls the view back so the figure lunges into it while the screen goes
// dark. Presentation only: it moves the camera about its authored pose (never along the corridor
// while the run goes on) and draws two overlays; no rule reads either.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UIImage.h"

namespace dl {

class NearFade;

class HitFeedback : public Component {
public:
    UIImage* edge = nullptr;   // a frame over the whole window that flashes
    UIImage* dark = nullptr;   // a cover over the whole window for the death moment
    NearFade* fade = nullptr;  // counts the monsters that go past
    const AudioClip* clearClip = nullptr;
    Color hitColour{0.9f, 0.02f, 0.02f, 1};
    Color clearColour{0.45f, 0.95f, 0.55f, 1};
    float darkAlpha = 0.88f;

    void Awake() override;
    void Update() override;

    // A hit that leaves the runner standing.
    void Hit();
    // The catch that ends the run, by the monster `by` (may be null).
    void Death(GameObject* by);
    // The run goes on after a loss.
    void Continue();
    bool dying() const { return dying_; }

private:
    void Flash(Color c, float alpha, float seconds);
    void Pose(Vector3 offset, float pitch);
    // The flash, the kick and the catch.
    void Animate();
    // The cue of a wave passed unharmed.
    void Cue();

    Vector3 base_;
    float flashAlpha_ = 0, flashSeconds_ = 0, flashLeft_ = 0;
    float kickT_ = -1;
    float deathT_ = -1;
    GameObject* killer_ = nullptr;
    float startGap_ = 0, lastZ_ = 0;
    bool dying_ = false;
    bool posed_ = false;
    // The lane cue: armed by a lock, spent by a hit or by the first monster going past.
    bool wasLocked_ = false, armed_ = false;
    int passedSeen_ = 0;
};

}  // namespace dl
