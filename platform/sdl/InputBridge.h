#pragma once
// SDL's events turned into the engine's pointer and keys. The left mouse button and the first
// finger are the pointer; Left/Right and A/D swipe as a finger would; Escape and P pause and resume
// a run; losing the focus pauses it.
#include <SDL.h>

#include <array>

#include "engine/World.h"

namespace dl::sdl {

class InputBridge {
public:
    explicit InputBridge(World& world) : world_(world) {}

    // Window size in the units of SDL's mouse events.
    void Handle(const SDL_Event& e, int windowW, int windowH);
    // Before each step: the screen size and the next piece of a key swipe.
    void BeforeStep(int windowW, int windowH);

    bool quitRequested() const { return quit_; }
    // F11 was pressed since the last call.
    bool TakeFullscreenToggle() {
        bool t = toggleFullscreen_;
        toggleFullscreen_ = false;
        return t;
    }
    bool swiping() const { return swipeDir_ != 0; }

private:
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    void KeySwipe(int dir);
    void TogglePause();
    void PauseRun();
    void FocusChanged(bool focused);

    World& world_;
    bool quit_ = false;
    bool toggleFullscreen_ = false;
    bool focused_ = true;
    // The real pointer: the mouse or the first finger, never both.
    bool held_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    float lastX_ = 0, lastY_ = 0;
    bool dropUntilUp_ = false;  // a press that came during a key swipe
    // Key swipes: one in progress, a few more queued.
    int swipeDir_ = 0, swipeFrame_ = 0;
    std::array<int, 4> queued_{};
    size_t queuedCount_ = 0;
};

}  // namespace dl::sdl
