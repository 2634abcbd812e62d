/*
 * Draws a form from 1 to 3, walks at 4 units a second times that number, and ends the walk once
 * the gap to the runner falls to multip. Forms 1 and 2 then jump; form 3 slows the runner, screams
 * while the ambient fades for two seconds, then lunges.
 */
#include "monsters/penywise/Pennywise.h"

#include "corridor/Runner.h"
#include "engine/Audio.h"
#include "engine/World.h"

namespace dl {

void Pennywise::Awake() {
    animator = GetComponent<Animator>();
    asr = GetComponent<AudioSource>();
}

void Pennywise::OnEnable() {
    type = world().random().Range(1, 4);
    animator->SetInteger("type", type);
    backVector = {0, 0, -4.0f * static_cast<float>(type)};
    Vector3 p = transform().position();
    SetPosition({p.x, 0, p.z + 7});
    Face({0, 180, 0});
    asr->clip = clips.at(0);
    multip = type == 3 ? 3.0f : 6.75f;
    asr->Play();
    scream = false;
}

void Pennywise::Update() {
    const Vector3 rig = Rig();
    diff = transform().position().z - rig.z;
    if (diff < 20 && type == 3) EaseRunnerToStop(0.5f);
    if (diff > multip) {
        Move(backVector);
        // Stamped for as long as it walks, so Clock() - time is the time since it stopped.
        time = Clock();
    } else if (type == 3) {
        if (Clock() - time < 2) {
            FadeAmbient(0.01f, 0.25f);
            if (!scream) {
                world().audio().PlayClipAtPoint(clips.at(2), rig, 1);
                scream = true;
            }
        } else {
            animator->SetInteger("jump", 1);
            FadeAmbient(0.29f, 0.5f);
            Vector3 p = transform().position();
            // Each update covers 40% of what is left to a point 0.5 ahead of the runner: 2.5 units
            // away becomes 1.5, then 0.9.
            SetPosition({p.x, -0.1f, Mathf::Lerp(p.z, rig.z + 0.5f, 0.4f)});
        }
    } else {
        animator->SetInteger("jump", 1);
    }
    if (diff < -10 || LaneOffset() > 0.5f) Retire();
}

void Pennywise::PlaySound(int) {
    asr->clip = clips.at(1);
    asr->Play();
}

}  // namespace dl
