/*
 * Translates SDL events into the engine's input: one pointer, keys by scancode, and a controller's
 * buttons and left stick. Mouse and touch share the pointer, and whichever presses first owns it
 * until it is released or the window loses focus. Requests to quit or to toggle fullscreen are
 * only noted in flags here. Controllers are opened and closed as their device events arrive, and
 * the ids in pads_ record which ones this class has to close.
 */
#include "platform/sdl/InputBridge.h"

#include <algorithm>

namespace dl::sdl {

namespace {

// Buttons the game has no key for become None, which PadButton drops.
Key PadKeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::PadRight;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::PadB;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::PadStart;
        default:
            return Key::None;
    }
}

}  // namespace

InputBridge::InputBridge(World& world) : world_(world) {}

InputBridge::~InputBridge() {
    // Once the subsystem is off, its controllers are closed already and must not be looked up.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (SDL_JoystickID id : pads_)
        if (SDL_GameController* p = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(p);
}

void InputBridge::Handle(const SDL_Event& e, int windowW, int windowH) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; their mouse copies would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_)
                break;
            // From here until the release, finger presses are refused, so the engine sees one
            // pointer at a time.
            held_ = true;
            Press(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !held_) break;
            Move(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without an accepted press is dropped, such as one arriving after a loss of
            // focus has already let go.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !held_) break;
            held_ = false;
            Release(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_FINGERDOWN:
            if (fingerDown_ || held_) break;
            fingerDown_ = true;
            // Only this finger moves or releases the pointer; others are ignored while it is down.
            finger_ = e.tfinger.fingerId;
            // SDL gives touch positions as fractions of the window: 0.25 in a window 1280 wide is
            // 320.
            Press(e.tfinger.x * static_cast<float>(windowW), e.tfinger.y * static_cast<float>(windowH));
            break;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            Move(e.tfinger.x * static_cast<float>(windowW), e.tfinger.y * static_cast<float>(windowH));
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            Release(e.tfinger.x * static_cast<float>(windowW), e.tfinger.y * static_cast<float>(windowH));
            break;
        // By place, not by what the layout prints: W, A, S and D are under the same fingers on every
        // layout, and a player's own bindings name places too.
        case SDL_KEYDOWN:
            // A held key counts as one press, and its repeats would otherwise toggle fullscreen
            // again and again.
            if (e.key.repeat) break;
            world_.inputSource().ScancodeDown(e.key.keysym.scancode);
            if (KeyAtScancode(e.key.keysym.scancode) == Key::F11) toggleFullscreen_ = true;
            break;
        case SDL_KEYUP:
            world_.inputSource().ScancodeUp(e.key.keysym.scancode);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            PadAdded(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            PadRemoved(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            PadButton(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            PadAxis(e.caxis);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FocusChanged(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) FocusChanged(true);
            break;
        default:
            break;
    }
}

void InputBridge::Press(float x, float y) {
    // Remembered so that FocusChanged can release the pointer where it was last seen.
    lastX_ = x, lastY_ = y;
    world_.inputSource().PointerDown(x, y);
}

void InputBridge::Move(float x, float y) {
    lastX_ = x, lastY_ = y;
    world_.inputSource().PointerMove(x, y);
}

void InputBridge::Release(float x, float y) {
    world_.inputSource().PointerUp(x, y);
}

void InputBridge::BeforeStep(int windowW, int windowH) {
    // Handle ignores resize events; a new window size reaches the engine through this call.
    world_.inputSource().SetScreen(windowW, windowH);
}

void InputBridge::PadAdded(int deviceIndex) {
    // An added event carries a device index, which can shift as devices come and go, while
    // removal, button and axis events carry the instance id. The id is therefore what is kept.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller reported twice is opened once.
    if (id < 0 || std::find(pads_.begin(), pads_.end(), id) != pads_.end()) return;
    // A controller that fails to open is not recorded, so its removal is ignored later.
    if (SDL_GameControllerOpen(deviceIndex)) pads_.push_back(id);
}

void InputBridge::PadRemoved(SDL_JoystickID id) {
    auto it = std::find(pads_.begin(), pads_.end(), id);
    if (it == pads_.end()) return;
    pads_.erase(it);
    if (SDL_GameController* p = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(p);
    // What it held lets go, as keys do when their window loses them.
    for (Key k : {Key::PadUp, Key::PadDown, Key::PadLeft, Key::PadRight, Key::PadA, Key::PadB, Key::PadStart})
        world_.inputSource().KeyUp(k);
    // The stick values are shared by all controllers and have to be cleared here too, or the next
    // event on one axis would send the old value of the other.
    stickX_ = stickY_ = 0;
    world_.inputSource().PadStick(0, 0);
}

void InputBridge::PadButton(const SDL_ControllerButtonEvent& e, bool down) {
    const Key k = PadKeyOf(e.button);
    if (k == Key::None) return;
    if (down)
        world_.inputSource().KeyDown(k);
    else
        world_.inputSource().KeyUp(k);
}

// Each event brings one axis, so the other's last value is kept and both are sent together. A
// reading of -32768 divides to slightly below -1, hence the clamp; 16384 gives about 0.5.
void InputBridge::PadAxis(const SDL_ControllerAxisEvent& e) {
    // SDL's axes run -32768..32767 with y down; the engine's stick is -1..1 with y up.
    const float v = std::max(-1.0f, static_cast<float>(e.value) / 32767.0f);
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX)
        stickX_ = v;
    else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stickY_ = -v;
    else
        return;
    world_.inputSource().PadStick(stickX_, stickY_);
}

void InputBridge::FocusChanged(bool focused) {
    // A repeated focus event changes nothing, so the engine hears of each change once.
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused) {
        // The release happens in another window; without it the press would hang on.
        if (held_ || fingerDown_) {
            // Clearing both flags first makes Handle drop the real release if it still arrives, so
            // the engine gets a single one.
            held_ = fingerDown_ = false;
            Release(lastX_, lastY_);
        }
    }
    // The game pauses a run of its own accord here, as the pause button would.
    world_.SetApplicationPause(!focused);
}

}  // namespace dl::sdl
