#pragma once
// Pointer and keys as the game samples them once per frame. The front end or the headless driver
// queues raw events between frames; Sample() turns them into this frame's state.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace dl {

enum class Key { None, Left, Right, Up, Down, A, D, W, S, Escape, P, Space, Enter, F11, Count };
Key KeyFromName(std::string_view name);

class Input {
public:
    // Raw events, in pixels from the top-left corner.
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void KeyDown(Key k);
    void KeyUp(Key k);
    void SetScreen(int width, int height) { width_ = width; height_ = height; }

    void Sample();

    bool GetMouseButtonDown() const { return down_; }
    bool GetMouseButtonUp() const { return up_; }
    bool GetMouseButton() const { return held_; }
    Vector2 mousePosition() const { return pos_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    bool GetKeyDown(Key k) const { return keyDown_[static_cast<size_t>(k)]; }
    bool GetKey(Key k) const { return keyHeld_[static_cast<size_t>(k)]; }

private:
    struct Event {
        enum Kind { Down, Move, Up, KDown, KUp } kind;
        float x, y;
        Key key;
    };
    std::vector<Event> queue_;
    bool down_ = false, up_ = false, held_ = false;
    Vector2 pos_;
    int width_ = 1080, height_ = 1920;
    std::array<bool, static_cast<size_t>(Key::Count)> keyDown_{}, keyHeld_{};
};

}  // namespace dl
