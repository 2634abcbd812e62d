#pragma once
// Pointer, keys and game pad as the game samples them once per frame. The front end or the headless
// driver queues raw events between frames; Sample() turns them into this frame's state. The game
// only reads it: a key that moves the runner calls the runner, it does not play a finger here.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace dl {

// The pad's buttons are keys of their own. The left stick, pushed far enough, holds the pad's
// direction keys as the d-pad does, so the game reads one set of pad directions.
enum class Key {
    None,
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    Escape,
    P,
    Space,
    Enter,
    F11,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    PadA,
    PadB,
    PadStart,
    Count
};
// The names scripts use ("left", "pad-a"); None for an unknown name.
Key KeyFromName(std::string_view name);
// A keyboard key by its place on the keyboard, whatever the layout prints on it: its USB HID usage
// (SDL's scancodes are the same numbers). The keys the game names sit at their places on a US
// layout, so W, A, S and D are where a player's fingers are on any layout.
Key KeyAtScancode(int scancode);
// 0 for a pad's button and None.
int ScancodeOf(Key k);

class Input {
public:
    // Raw events from a front end, in pixels from the top-left corner.
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void KeyDown(Key k);
    void KeyUp(Key k);
    // A keyboard key by its place; it also holds the named key that sits there, if any.
    void ScancodeDown(int scancode);
    void ScancodeUp(int scancode);
    // The left stick, x right and y up, each -1..1.
    void PadStick(float x, float y);
    void SetScreen(int width, int height) {
        width_ = width;
        height_ = height;
    }

    void Sample();

    bool GetMouseButtonDown() const { return down_; }
    bool GetMouseButtonUp() const { return up_; }
    bool GetMouseButton() const { return held_; }
    Vector2 mousePosition() const { return pos_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    bool GetKeyDown(Key k) const { return keyDown_[static_cast<size_t>(k)]; }
    // Some key went down this frame: a frame without one needs no key asked about.
    bool anyKeyDown() const { return anyKeyDown_; }
    bool GetKey(Key k) const;
    // A keyboard key at this place went down this frame, also one pressed by its name.
    bool GetScancodeDown(int scancode) const;
    // The first that went down this frame, 0 if none.
    int firstScancodeDown() const { return scancodesDown_ ? scancodeDown_[0] : 0; }
    Vector2 padStick() const { return stick_; }

private:
    struct Event {
        enum Kind { Down, Move, Up, KDown, KUp, Stick } kind;
        float x, y;
        Key key;
        int scancode = 0;
    };
    void MarkScancode(int scancode);
    std::vector<Event> queue_;
    bool down_ = false, up_ = false, held_ = false;
    Vector2 pos_;
    int width_ = 1080, height_ = 1920;
    std::array<bool, static_cast<size_t>(Key::Count)> keyDown_{}, keyHeld_{};
    bool anyKeyDown_ = false;
    // More keys than hands can press in one frame.
    std::array<int, 8> scancodeDown_{};
    size_t scancodesDown_ = 0;
    Vector2 stick_;
    // Up, down, left, right as the stick holds them.
    std::array<bool, 4> stickHeld_{};
};

}  // namespace dl
