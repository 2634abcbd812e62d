/*
 * Steps a state machine of clips. Setup calls append states, transitions and events; setting a
 * parameter only marks the transitions for another look, and the switch itself waits for the next
 * AdvanceFully, which the inline Advance calls for frames it cannot finish alone. There a
 * transition is taken first, then the clock moves and the events it passes are fired.
 */
#include "engine/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/World.h"

namespace dl {

int Animator::AddState(std::string name, float length, bool loop) {
    states_.push_back({std::move(name), length, loop, {}});
    // The first state added is the current one, so plainLoop_ has to be worked out from it.
    SettleState();
    return static_cast<int>(states_.size()) - 1;
}

void Animator::AddParameter(std::string name) {
    if (ParamIndex(name) < 0) params_.push_back({std::move(name), 0});
}

void Animator::AddTransition(int from, int to, std::string param, int value) {
    AddParameter(param);
    transitions_.push_back({from, to, ParamIndex(param), value});
    recheck_ = true;
}

void Animator::AddEvent(int state, float time, std::function<void()> call) {
    states_.at(static_cast<size_t>(state)).events.push_back({time, std::move(call)});
    // An event on the current looping clip ends its plain stepping; without this, Advance would
    // run past the event.
    SettleState();
}

int Animator::ParamIndex(std::string_view name) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::SetInteger(std::string_view name, int value) {
    int i = ParamIndex(name);
    if (i < 0) throw std::invalid_argument("animator has no parameter '" + std::string(name) + "'");
    int& held = params_[static_cast<size_t>(i)].value;
    // The value it has already cannot make a transition fire that did not: no second look at them.
    // Monsters that strike set it frame after frame.
    if (held == value) return;
    held = value;
    recheck_ = true;
}

int Animator::GetInteger(std::string_view name) const {
    int i = ParamIndex(name);
    return i < 0 ? 0 : params_[static_cast<size_t>(i)].value;
}

float Animator::normalizedTime() const {
    // A clip of zero length, or no state at all, reads as finished (1).
    float len = states_.empty() ? 0 : states_[current_].length;
    return len > 0 ? time_ / len : 1;
}

void Animator::Awake() {
    world().RegisterAnimator(this);
}
void Animator::OnDestroy() {
    world().UnregisterAnimator(this);
}

void Animator::OnDisable() {
    world().SetAnimatorActive(this, false);
}

void Animator::OnEnable() {
    world().SetAnimatorActive(this, true);
    current_ = 0;
    time_ = 0;
    for (auto& p : params_) p.value = 0;
    recheck_ = true;
    SettleState();
}

void Animator::SettleState() {
    const State* s =
        static_cast<size_t>(current_) < states_.size() ? &states_[static_cast<size_t>(current_)] : nullptr;
    // Minus infinity fails the comparison in Advance, which sends the frame to AdvanceFully.
    plainLoop_ = s && s->loop && s->length > 0 && s->events.empty() ? s->length
                                                                    : -std::numeric_limits<float>::infinity();
}

void Animator::FireBetween(const State& s, float from, float to) {
    for (const Event& e : s.events)
        if (e.time >= from && e.time < to) world().Guard(*this, "animation event", [&] { e.call(); });
}

void Animator::AdvanceFully(float dt) {
    if (states_.empty()) return;
    if (recheck_) {
        recheck_ = false;
        // The first match in the order added wins.
        for (const Transition& t : transitions_) {
            if (t.from == current_ && params_[static_cast<size_t>(t.param)].value == t.value) {
                current_ = t.to;
                // The new clip still gets this frame's dt below.
                time_ = 0;
                SettleState();
                // The new state's own transitions are looked at next frame.
                recheck_ = true;
                break;
            }
        }
    }
    const State& s = states_[current_];
    float prev = time_;
    float next = time_ + dt * speed;
    if (s.loop && s.length > 0) {
        // A long frame may wrap more than once. With length 1, time 0.9 and a step of 0.25, events
        // from 0.9 to 1 fire, then those from 0 to 0.15.
        while (next >= s.length) {
            if (!s.events.empty()) FireBetween(s, prev, s.length);
            next -= s.length;
            prev = 0;
        }
        // Most clips have no events: no call for them.
        if (!s.events.empty()) FireBetween(s, prev, next);
        time_ = next;
    } else if (prev < s.length) {
        // A clip that has ended holds its last pose; an event at its very end still fires once.
        if (!s.events.empty())
            FireBetween(s, prev, next >= s.length ? std::nextafter(s.length, s.length + 1) : next);
        time_ = next > s.length ? s.length : next;
    }
}

}  // namespace dl
