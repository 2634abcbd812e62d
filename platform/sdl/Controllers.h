#pragma once
// SDL's game controller support, on for as long as this lives. Controllers plugged in already and
// those plugged in later then arrive as device-added events, which the input bridge opens. Made
// after the window opens and gone before it closes; without it the window plays by keys and
// pointer only.
namespace dl::sdl {

class Controllers {
public:
    Controllers();
    ~Controllers();
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    bool on() const { return on_; }

private:
    bool on_ = false;
};

}  // namespace dl::sdl
