/*
 * Plants the shark ahead of the runner's camera at enable and never moves it after; Update only
 * retires it, once it is passed or out of lane.
 */
#include "monsters/jawshark/Jawshark.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Jawshark::OnEnable() {
    asr = NthComponent<AudioSource>(gameObject(), 1);
    Face({0, 180, 0});
    Vector3 p = transform().position();
    SetPosition({p.x, 0, runner().camPos.z + 4});
}

void Jawshark::Update() {
    if (DistanceAhead() < -30 || LaneOffset() > 0.5f) Retire();
}

void Jawshark::PlaySound() {
    asr->Play();
}

}  // namespace dl
