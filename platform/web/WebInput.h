#pragma once
// The page's events turned into the engine's input, as platform/sdl/InputBridge does for a window:
// the first finger or the left mouse button as the pointer, keys by their place (the USB usage
// numbers the engine's scancodes are), and a hidden page as the application's pause.
#include <string>

#include "platform/web/WebView.h"

namespace dl::web {

class WebInput {
public:
    // Listens on the view's canvas, whose size on the page the pointer's units are, for as long as
    // the page lives: it is made once and never goes (app/web/WebMain.cpp).
    WebInput(World& world, const WebView& view);
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Before each step.
    void BeforeStep();
    bool hidden() const { return hidden_; }

    // From the page's event callbacks, in CSS pixels from the canvas's corner.
    enum class Touch { Down, Move, Up };
    void Pointer(Touch what, float x, float y);
    void Key(const char* code, bool down, bool repeat);
    void Shown(bool visible);

    // The pointer: the mouse or the first finger, never both.
    bool held = false, fingerDown = false;
    int finger = 0;

private:
    World& world_;
    const WebView& view_;
    bool hidden_ = false;
    float lastX_ = 0, lastY_ = 0;
};

// The engine's scancode for a KeyboardEvent.code, 0 for one the game has no use for.
int ScancodeOfCode(const std::string& code);

}  // namespace dl::web
