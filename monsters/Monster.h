#pragma once
// What every monster kind shares: the runner it reads and asks things of, the clocks, and the few
// motions the kinds are made of, written once here.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace dl {

class Animator;
class AudioSource;
class Runner;

class Monster : public Component {
public:
    // The game clock and the real clock, in seconds.
    double Clock() const;
    double RealClock() const;
    float DeltaTime() const;

protected:
    // The registered runner; a monster outside a run is a broken scene and throws.
    Runner& runner() const;
    Vector3 Rig() const;  // the rig's position now, not the sampled camPos
    // own z - camPos.z
    float DistanceAhead() const;
    // |rig x - own x|
    float LaneOffset() const;

    // x unchanged, y on the floor, z towards the runner at v units per second.
    void Advance(float v);
    // Advance, shaking the rig while it is out, and retire 30 units behind the camera; diff is the
    // distance ahead, as the step found it.
    void StompPast(float v, float diff);
    // position + velocity × Δt on all three axes.
    void Move(Vector3 velocity);
    void SetPosition(Vector3 p);
    void Face(Vector3 euler);
    // y on the floor, x and z unchanged, turned to the yaw.
    void Stand(float yaw);
    // When strike, held on the floor facing the runner with its attack raised; else moving at velocity.
    void StrikeOrMove(bool strike, Animator* animator, Vector3 velocity);
    void Retire();

    // The ambient light a fraction k of the way to the grey g, alpha included.
    void FadeAmbient(float g, float k);
    // Asked of the runner (see Runner): a kind that silences a track holds it every frame it is out
    // and lets go as it leaves.
    void EaseRunnerToStop(float k);
    void StopRunner();
    void MuteTrack(int i, bool mute);

private:
    // The last turn worked out: most kinds face the same way frame after frame.
    Vector3 facedEuler_;
    Quaternion faced_;
    bool hasFaced_ = false;
};

// The i-th component of type T on the object, in component order, without building a list.
template <class T>
T* NthComponent(const GameObject& go, int i) {
    for (const auto& c : go.components())
        if (auto* t = dynamic_cast<T*>(c.get()))
            if (i-- == 0) return t;
    return nullptr;
}

}  // namespace dl
