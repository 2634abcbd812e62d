#pragma once
// States with clip lengths, transitions on integer parameters, and events that fire at an authored
// clip time. Activating the object resets it to the entry state with every parameter at 0.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace dl {

class Animator : public Component {
public:
    Animator() { runsUpdate_ = false; }

    // The first state added is the entry state.
    int AddState(std::string name, float length, bool loop = false);
    void AddTransition(int from, int to, std::string param, int value);
    // When the clip passes `time` seconds; the callback stands for a component's public operation.
    void AddEvent(int state, float time, std::function<void()> call);
    void AddParameter(std::string name);

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // For a step that reads one parameter every frame: its place, below 0 for none, and its value
    // by that place without looking the name up again.
    int ParameterIndex(std::string_view name) const { return ParamIndex(name); }
    int GetInteger(int index) const { return index < 0 ? 0 : params_[static_cast<size_t>(index)].value; }
    float speed = 1;

    int currentState() const { return current_; }
    const std::string& currentStateName() const { return states_[current_].name; }
    // Seconds into the current clip.
    float stateTime() const { return time_; }
    float normalizedTime() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Called by the world once per frame, after routines. Inline for the common frame of a looping
    // clip without events that does not wrap: the clock moves on, as the full step would move it.
    void Advance(float dt) {
        const float next = time_ + dt * speed;
        if (!recheck_ && next < plainLoop_) {
            time_ = next;
            return;
        }
        AdvanceFully(dt);
    }

private:
    struct Event {
        float time;
        std::function<void()> call;
    };
    struct State {
        std::string name;
        float length;
        bool loop;
        std::vector<Event> events;
    };
    struct Transition {
        int from, to;
        int param;
        int value;
    };
    struct Param {
        std::string name;
        int value;
    };
    int ParamIndex(std::string_view name) const;
    void FireBetween(const State& s, float from, float to);
    void AdvanceFully(float dt);
    // Works out plainLoop_ again once the state or the states change.
    void SettleState();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Param> params_;
    int current_ = 0;
    float time_ = 0;
    // No transition can fire until a parameter, the state or the transitions change: until then the
    // frame does not look at them.
    bool recheck_ = true;
    // The current clip's length while it loops and has no events; below any time otherwise.
    float plainLoop_ = -std::numeric_limits<float>::infinity();
};

}  // namespace dl
