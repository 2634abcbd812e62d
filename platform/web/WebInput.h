#pragma once
// The page's events turned into the engine's input, as platform/sdl/InputBridge does for a window:
// the first finger or the left mouse button as the pointer, keys by their place (the USB usage
// numbers the engine's scancodes are), the browser's game pads polled each step, and a hidden page
// as the application's pause.
#include <emscripten/html5.h>

#include <array>
#include <string>

#include "platform/web/WebView.h"

namespace dl::web {

// What a pad holds in the engine's terms: its pad keys (PadUp .. PadStart, in that order) and the
// left stick, x right and y up.
struct PadState {
    std::array<bool, 7> held{};
    float x = 0, y = 0;
    bool operator==(const PadState&) const = default;
};
// A pad in the browser's standard layout, as the desktop's controller mapping reads one: the d-pad,
// A (the bottom face button), B (the right one), Start, and the left stick. A pad in no known layout
// holds nothing, as the desktop opens only controllers it has a mapping for.
PadState PadStateOf(const EmscriptenGamepadEvent& pad);

class WebInput {
public:
    // Listens on the view's canvas, whose size on the page the pointer's units are, for as long as
    // the page lives: it is made once and never goes (app/web/WebMain.cpp).
    WebInput(World& world, const WebView& view);
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Before each step: the screen's size and the pads.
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
    PadState pads_;  // every pad's together, as last given to the engine
};

// The engine's scancode for a KeyboardEvent.code, 0 for one the game has no use for.
int ScancodeOfCode(const std::string& code);

}  // namespace dl::web
