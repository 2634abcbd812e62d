/*
 * Gives the monster kinds their shared steps. Distances are measured against the runner found
 * through Runner::Instance, motion is written to the monster's own transform and scaled by the
 * frame's time, and effects on the run are passed on to the runner. A kind's Update usually reads
 * DistanceAhead first, then moves or strikes, and ends by retiring once it is far enough behind.
 */
#include "monsters/Monster.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "corridor/Runner.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/World.h"

namespace dl {

double Monster::Clock() const {
    return world().time().time;
}
double Monster::RealClock() const {
    return world().time().realtimeSinceStartup;
}
float Monster::DeltaTime() const {
    return world().time().deltaTime;
}

// Looked up on every call rather than kept, so no pointer here can outlive the runner.
Runner& Monster::runner() const {
    Runner* r = Runner::Instance.get();
    if (!r) throw std::logic_error("a monster is out with no runner in the scene");
    return *r;
}

Vector3 Monster::Rig() const {
    return runner().transform().position();
}

// Positive while the monster is in front, negative once the camera has passed: own z 50 with
// camPos.z 41 gives 9.
float Monster::DistanceAhead() const {
    return transform().position().z - runner().camPos.z;
}

float Monster::LaneOffset() const {
    return std::fabs(Rig().x - transform().position().x);
}

// Positive v lowers z, so at 7 units a second a frame of 0.02 s takes 0.14 off it. Any height the
// monster had is lost.
void Monster::Advance(float v) {
    Vector3 p = transform().position();
    transform().SetPosition({p.x, 0, p.z - v * DeltaTime()});
}

// The step that retires must also end the shake, because every earlier step asked for it again. At
// exactly -30 it still shakes.
void Monster::StompPast(float v, float diff) {
    Advance(v);
    if (diff < -30) {
        runner().Shake(false);
        Retire();
    } else {
        runner().Shake(true);
    }
}

void Monster::Move(Vector3 velocity) {
    transform().SetPosition(transform().position() + velocity * DeltaTime());
}

void Monster::SetPosition(Vector3 p) {
    transform().SetPosition(p);
}

void Monster::Face(Vector3 euler) {
    // Compared bit for bit, so a -0 is turned as the engine turns it.
    if (!hasFaced_ || std::memcmp(&euler, &facedEuler_, sizeof euler) != 0) {
        faced_ = Quaternion::Euler(euler);
        facedEuler_ = euler;
        hasFaced_ = true;
    }
    // Set even when the turn is reused, since the transform may have been turned by something else
    // in the meantime.
    transform().SetRotation(faced_);
}

void Monster::Stand(float yaw) {
    Vector3 p = transform().position();
    SetPosition({p.x, 0, p.z});
    Face({0, yaw, 0});
}

// On a strike the velocity is ignored. Writing 1 to "atack" is what takes the animator from Move
// or Run to Attack.
void Monster::StrikeOrMove(bool strike, Animator* animator, Vector3 velocity) {
    if (strike) {
        animator->SetInteger("atack", 1);
        Stand(180);
    } else {
        Move(velocity);
    }
}

// The object is switched off, not destroyed, so its fields keep their values; a kind has to reset
// its own state in OnEnable.
void Monster::Retire() {
    gameObject().SetActive(false);
}

// Red alone is read as the current grey and all four channels are overwritten: red 0.4 with g 0
// and k 0.25 gives 0.3 throughout. Called each frame, it covers the fraction k of what is left
// each time.
void Monster::FadeAmbient(float g, float k) {
    Color& c = world().renderSettings().ambientLight;
    const float a = Mathf::Lerp(c.r, g, k);
    c = {a, a, a, a};
}

void Monster::EaseRunnerToStop(float k) {
    runner().EaseToStop(k);
}

void Monster::StopRunner() {
    runner().StopRunning();
}

// The index must not be negative: the cast would turn -1 into the largest size_t.
void Monster::MuteTrack(int i, bool mute) {
    runner().MuteTrack(static_cast<size_t>(i), mute);
}

}  // namespace dl
