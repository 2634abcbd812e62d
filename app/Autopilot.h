#pragma once
// The finger of a headless run, and the careful player who can use it.
#include <array>
#include <cstdint>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace dl {

class SwipeController;
class UIButton;
class World;

// Gestures played out over frames, one input event a frame, as a finger on the glass would.
class Finger {
public:
    // A press at the centre of the screen, 0.1 screen widths of movement over four frames, a release:
    // six frames in all. direction -1 is left, +1 right.
    void Swipe(int direction, int screenWidth, int screenHeight);
    // A press and, the next frame, a release at the same point.
    void Tap(Vector2 pixel);
    void Press(Key k);
    bool busy() const { return next_ < count_; }
    // Queues this frame's event, if any; call once before every frame.
    void Feed(Input& in);
    // Where the pointer was put last, for a release that names no point.
    Vector2 position() const { return position_; }
    void Moved(Vector2 p) { position_ = p; }

private:
    struct Step {
        enum Kind : uint8_t { Down, Move, Up, KeyDown, KeyUp } kind;
        Vector2 at;
        Key key;
    };
    void Reset() { count_ = next_ = 0; }
    void Add(Step s) { steps_[count_++] = s; }

    std::array<Step, 8> steps_{};
    int count_ = 0, next_ = 0;
    Vector2 position_;
};

// Plays as a careful player would, through the finger: presses the menu's start button, and in a
// run reads each task from the runner's generator once the lanes are open and swipes into a right
// lane, the nearest one; on the first run it swipes left when the hint asks for it.
class Autopilot {
public:
    enum class Outcome { Playing, Ended, Lost };

    // Called before each frame while the finger is free.
    void Think(World& world, Finger& finger);
    // The end screen is up, or the result screen of a lost run.
    static Outcome Look();

private:
    void PressStart(World& world, Finger& finger);
    void Run(World& world, SwipeController& runner, Finger& finger);

    Ref<UIButton> pressed_;  // the start button already pressed, so it is pressed once
};

}  // namespace dl
