/*
 * At each enable it draws a form, which sets the slide speed, and an attack; Update slides it at
 * the runner, then halts it and hands the attack to the animator.
 */
#include "monsters/cobra/Cobra.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Cobra::Awake() {
    asr = GetComponent<AudioSource>();
    animator = GetComponent<Animator>();
}

void Cobra::OnEnable() {
    Random& rnd = world().random();
    type = rnd.Range(0, 2);
    animator->SetInteger("type", type);
    backVector = type == 0 ? Vector3{0, 0, -10} : Vector3{0, 0, -9};
    atack = rnd.Range(1, 3);
    Vector3 p = transform().position();
    SetPosition({p.x, 0, p.z + 5});
    Face({0, 180, 0});
    asr->clip = clips.at(0);
    asr->Play();
}

void Cobra::Update() {
    diff = DistanceAhead();
    // Tested afresh each frame: with the runner at speed 12 it still slides at a gap of 12.5 and
    // holds at 12.
    if (diff > runner().forwardSpeed)
        Move(backVector);
    else
        animator->SetInteger("atack", atack);
    if (diff < -20 || LaneOffset() > 1.0f) Retire();
}

void Cobra::PlaySound() {
    asr->clip = clips.at(1);
    asr->Play();
}

}  // namespace dl
