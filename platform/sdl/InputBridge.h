#pragma once
// SDL's events turned into the engine's input: the left mouse button and the first finger as the
// pointer, the keyboard's keys by their place (scancode), game controllers' buttons and left stick,
// the screen size, and the focus as the application's pause. While SDL's controller support is on
// (Controllers), controllers are opened as they are plugged in and closed as they go. F11 and closing the
// window are the window's own business and are only reported.
#include <SDL.h>

#include <vector>

#include "engine/World.h"

namespace dl::sdl {

class InputBridge {
public:
    explicit InputBridge(World& world);
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    // Window size in the units of SDL's mouse events.
    void Handle(const SDL_Event& e, int windowW, int windowH);
    // Before each step, which samples everything handed over so far.
    void BeforeStep(int windowW, int windowH);

    bool quitRequested() const { return quit_; }
    // F11 was pressed since the last call.
    bool TakeFullscreenToggle() {
        bool t = toggleFullscreen_;
        toggleFullscreen_ = false;
        return t;
    }

private:
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    void FocusChanged(bool focused);
    void PadAdded(int deviceIndex);
    void PadRemoved(SDL_JoystickID id);
    void PadButton(const SDL_ControllerButtonEvent& e, bool down);
    void PadAxis(const SDL_ControllerAxisEvent& e);

    World& world_;
    bool quit_ = false;
    bool toggleFullscreen_ = false;
    bool focused_ = true;
    // The pointer: the mouse or the first finger, never both.
    bool held_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    float lastX_ = 0, lastY_ = 0;
    // By instance id: SDL closes every controller when its support goes off, and an id outlives that.
    std::vector<SDL_JoystickID> pads_;
    float stickX_ = 0, stickY_ = 0;
};

}  // namespace dl::sdl
