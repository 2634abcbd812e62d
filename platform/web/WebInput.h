#pragma once
// The page's events turned into the engine's input, as platform/sdl/InputBridge does for a window:
// the first finger or the left mouse button as the pointer, keys by their place (the USB usage
// numbers the engine's scancodes are), and a hidden page as the application's pause.
#include <string>

namespace dl {

class World;

namespace web {

class WebInput {
public:
    WebInput(World& world, std::string canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Before each step, with the canvas's size in CSS pixels.
    void BeforeStep(int cssW, int cssH);
    bool hidden() const { return hidden_; }

    // From the page's event callbacks.
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    void Key(const char* code, bool down, bool repeat);
    void Shown(bool visible);

    // The pointer: the mouse or the first finger, never both.
    bool held = false, fingerDown = false;
    int finger = 0;

private:
    World& world_;
    std::string canvas_;
    bool hidden_ = false;
    float lastX_ = 0, lastY_ = 0;
};

// The engine's scancode for a KeyboardEvent.code, 0 for one the game has no use for.
int ScancodeOfCode(const std::string& code);

}  // namespace web
}  // namespace dl
