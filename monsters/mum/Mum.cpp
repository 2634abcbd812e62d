/*
 * Plays a timed scare: from the first second to the eleventh, spells of dark and light take turns,
 * two seconds each, and then comes the lunge. Meanwhile the runner is brought to a stop and held
 * there. CheckPosition makes the jump and its sound; the moved flag limits it to one per lit
 * spell, so each dark spell has to clear the flag for the next.
 */
#include "monsters/mum/Mum.h"

#include "corridor/Runner.h"
#include "engine/Audio.h"
#include "engine/World.h"

namespace dl {

void Mum::Awake() {
    animator = GetComponentInChildren<Animator>(true);
    l = GetComponentInChildren<Light>(true);
}

void Mum::OnEnable() {
    Vector3 p = transform().position();
    SetPosition({p.x, 0, p.z + 5});
    Face({0, 180, 0});
    time = Clock();
    moved = false;
}

void Mum::Update() {
    diff = DistanceAhead();
    const bool leaving = diff < -20 || LaneOffset() > 0.5f;
    // Both tracks silent while it is out.
    MuteTrack(0, !leaving);
    // The frame that retires it passes false here, which gives the music back; this must stay
    // ahead of Retire.
    MuteTrack(1, !leaving);
    Runner& run = runner();
    // Writes the speed only when it is not already 0.
    auto stop = [&] {
        if (run.forwardSpeed != 0) StopRunner();
    };
    const double t = Clock() - time;
    if (t > 1 && t < 3) {
        l->SetEnabled(false);
        EaseRunnerToStop(0.2f);
        FadeAmbient(0.01f, 0.02f);
        moved = false;
    } else if (t > 3 && t < 5) {
        l->SetEnabled(true);
        CheckPosition(10, 1, 0.8f);
        stop();
    } else if (t > 5 && t < 7) {
        moved = false;
        l->SetEnabled(false);
        stop();
    } else if (t > 7 && t < 9) {
        l->SetEnabled(true);
        CheckPosition(5, 1, 0.8f);
        stop();
    } else if (t > 9 && t < 11) {
        moved = false;
        l->SetEnabled(false);
        stop();
    } else if (t > 11 && t < 13) {
        // With a distance of 0 this only plays the last clip, once; the lerp below does the
        // moving.
        CheckPosition(0, 2, 1);
        l->SetEnabled(true);
        l->transform().SetLocalPosition({0, 1.8f, 0.35f});
        animator->SetInteger("atack", 1);
        Vector3 p = transform().position();
        // Halves the gap each frame, 4 units to 2 to 1, closing on a point 0.57 in front of the
        // rig.
        SetPosition({p.x, p.y, Mathf::Lerp(p.z, Rig().z + 0.57f, 0.5f)});
        stop();
    } else {
        // Before the first second, after the thirteenth and on the exact bounds, the light
        // flickers: off in about one frame of twenty.
        l->SetEnabled(world().random().Range(0, 20) > 0);
    }
    if (leaving) Retire();
}

void Mum::CheckPosition(float d, int musicId, float volume) {
    if (moved) return;
    world().audio().PlayClipAtPoint(clips.at(static_cast<size_t>(musicId)), Rig(), volume);
    Vector3 p = transform().position();
    SetPosition({p.x, p.y, p.z - d});
    moved = true;
}

}  // namespace dl
