#include "engine/Input.h"

namespace dl {

Key KeyFromName(std::string_view n) {
    struct Named { const char* name; Key key; };
    static constexpr Named names[] = {{"left", Key::Left},     {"right", Key::Right}, {"up", Key::Up},
                                      {"down", Key::Down},     {"a", Key::A},         {"d", Key::D},
                                      {"w", Key::W},           {"s", Key::S},         {"escape", Key::Escape},
                                      {"p", Key::P},           {"space", Key::Space}, {"enter", Key::Enter},
                                      {"f11", Key::F11}};
    for (const auto& k : names)
        if (n == k.name) return k.key;
    return Key::None;
}

void Input::PointerDown(float x, float y) { queue_.push_back({Event::Down, x, y, Key::None}); }
void Input::PointerMove(float x, float y) { queue_.push_back({Event::Move, x, y, Key::None}); }
void Input::PointerUp(float x, float y) { queue_.push_back({Event::Up, x, y, Key::None}); }
void Input::KeyDown(Key k) { queue_.push_back({Event::KDown, 0, 0, k}); }
void Input::KeyUp(Key k) { queue_.push_back({Event::KUp, 0, 0, k}); }

void Input::Sample() {
    down_ = up_ = false;
    keyDown_.fill(false);
    for (const Event& e : queue_) {
        switch (e.kind) {
            case Event::Down:
                down_ = true;
                held_ = true;
                pos_ = {e.x, e.y};
                break;
            case Event::Move: pos_ = {e.x, e.y}; break;
            case Event::Up:
                up_ = true;
                held_ = false;
                pos_ = {e.x, e.y};
                break;
            case Event::KDown:
                if (!keyHeld_[static_cast<size_t>(e.key)]) keyDown_[static_cast<size_t>(e.key)] = true;
                keyHeld_[static_cast<size_t>(e.key)] = true;
                break;
            case Event::KUp: keyHeld_[static_cast<size_t>(e.key)] = false; break;
        }
    }
    queue_.clear();
}

}  // namespace dl
