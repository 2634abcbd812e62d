#include "platform/web/WebInput.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/World.h"

namespace dl::web {

namespace {

WebInput& Of(void* user) {
    return *static_cast<WebInput*>(user);
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    WebInput& in = Of(user);
    for (int k = 0; k < e->numTouches; ++k) {
        const EmscriptenTouchPoint& t = e->touches[k];
        if (!t.isChanged) continue;
        const auto x = static_cast<float>(t.targetX), y = static_cast<float>(t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (in.fingerDown || in.held) continue;
            in.fingerDown = true;
            in.finger = t.identifier;
            in.Pointer(WebInput::Touch::Down, x, y);
        } else if (in.fingerDown && t.identifier == in.finger) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                in.Pointer(WebInput::Touch::Move, x, y);
            } else {
                in.fingerDown = false;
                in.Pointer(WebInput::Touch::Up, x, y);
            }
        }
    }
    // Taken: the page neither scrolls, zooms nor makes a mouse click of it.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    WebInput& in = Of(user);
    const auto x = static_cast<float>(e->targetX), y = static_cast<float>(e->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (e->button != 0 || in.fingerDown) return EM_FALSE;
        in.held = true;
        in.Pointer(WebInput::Touch::Down, x, y);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (in.held) in.Pointer(WebInput::Touch::Move, x, y);
    } else if (in.held && e->button == 0) {
        in.held = false;
        in.Pointer(WebInput::Touch::Up, x, y);
    }
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    if (ScancodeOfCode(e->code) == 0) return EM_FALSE;
    Of(user).Key(e->code, type == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat);
    // Taken, or the arrows and the space bar would scroll the page; but the browser's own keys (a
    // reload, full screen, its tools) stay the browser's.
    const bool browsers = e->ctrlKey || e->metaKey || e->altKey ||
                          (e->code[0] == 'F' && e->code[1] >= '1' && e->code[1] <= '9');
    return browsers ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    Of(user).Shown(!e->hidden);
    return EM_FALSE;
}

}  // namespace

int ScancodeOfCode(const std::string& code) {
    if (code.size() == 4 && code.rfind("Key", 0) == 0 && code[3] >= 'A' && code[3] <= 'Z')
        return 4 + (code[3] - 'A');
    if (code.size() == 6 && code.rfind("Digit", 0) == 0 && code[5] >= '0' && code[5] <= '9')
        return code[5] == '0' ? 39 : 30 + (code[5] - '1');
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F' && code[1] >= '1' && code[1] <= '9') {
        const int n = std::atoi(code.c_str() + 1);
        if (n >= 1 && n <= 12) return 58 + n - 1;
    }
    static const struct {
        const char* code;
        int scancode;
    } kNamed[] = {{"Enter", 40},   {"Escape", 41},      {"Backspace", 42},  {"Tab", 43},
                  {"Space", 44},   {"ArrowRight", 79},  {"ArrowLeft", 80},  {"ArrowDown", 81},
                  {"ArrowUp", 82}, {"NumpadEnter", 88}, {"ShiftLeft", 225}, {"ShiftRight", 229}};
    for (const auto& k : kNamed)
        if (code == k.code) return k.scancode;
    return 0;
}

WebInput::WebInput(World& world, const WebView& view) : world_(world), view_(view) {
    const char* canvas = view_.canvas().c_str();
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
}

void WebInput::Pointer(Touch what, float x, float y) {
    Input& in = world_.inputSource();
    if (what == Touch::Up) {
        in.PointerUp(x, y);
        return;
    }
    lastX_ = x, lastY_ = y;
    if (what == Touch::Down)
        in.PointerDown(x, y);
    else
        in.PointerMove(x, y);
}

void WebInput::Key(const char* code, bool down, bool repeat) {
    const int scancode = ScancodeOfCode(code);
    if (down && !repeat) world_.inputSource().ScancodeDown(scancode);
    if (!down) world_.inputSource().ScancodeUp(scancode);
}

void WebInput::Shown(bool visible) {
    if (hidden_ == !visible) return;
    hidden_ = !visible;
    // The release happens where the page cannot see it; without it the press would hang on.
    if (hidden_ && (held || fingerDown)) {
        held = fingerDown = false;
        Pointer(Touch::Up, lastX_, lastY_);
    }
    // The game pauses a run of its own accord here, as the window does when it loses the focus.
    world_.SetApplicationPause(hidden_);
}

static_assert(static_cast<int>(Key::PadStart) - static_cast<int>(Key::PadUp) + 1 ==
              std::tuple_size_v<decltype(PadState::held)>);

PadState PadStateOf(const EmscriptenGamepadEvent& pad) {
    PadState s;
    if (!pad.connected || std::string_view(pad.mapping) != "standard") return s;
    // The standard layout's buttons for PadUp, PadDown, PadLeft, PadRight, PadA, PadB, PadStart.
    constexpr std::array<int, 7> kButtons{12, 13, 14, 15, 0, 1, 9};
    for (size_t k = 0; k < kButtons.size(); ++k)
        s.held[k] = kButtons[k] < pad.numButtons && pad.digitalButton[kButtons[k]];
    // The browser's axes run -1..1 with y down.
    if (pad.numAxes >= 2) {
        s.x = std::clamp(static_cast<float>(pad.axis[0]), -1.0f, 1.0f);
        s.y = -std::clamp(static_cast<float>(pad.axis[1]), -1.0f, 1.0f);
    }
    return s;
}

void WebInput::BeforeStep() {
    world_.inputSource().SetScreen(view_.cssWidth(), view_.cssHeight());
    // Pads have no events to wait for: the browser gives their state when asked. Every pad plays,
    // as every controller does on the desktop: a key is held while any pad holds it, and the stick
    // is the one pushed furthest.
    PadState now;
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
        EmscriptenGamepadEvent e;
        for (int i = 0, n = emscripten_get_num_gamepads(); i < n; ++i) {
            if (emscripten_get_gamepad_status(i, &e) != EMSCRIPTEN_RESULT_SUCCESS) continue;
            const PadState one = PadStateOf(e);
            for (size_t k = 0; k < now.held.size(); ++k) now.held[k] = now.held[k] || one.held[k];
            if (std::hypot(one.x, one.y) > std::hypot(now.x, now.y)) {
                now.x = one.x;
                now.y = one.y;
            }
        }
    }
    if (now == pads_) return;
    Input& in = world_.inputSource();
    for (size_t k = 0; k < now.held.size(); ++k) {
        if (now.held[k] == pads_.held[k]) continue;
        const auto key = static_cast<dl::Key>(static_cast<int>(dl::Key::PadUp) + static_cast<int>(k));
        if (now.held[k])
            in.KeyDown(key);
        else
            in.KeyUp(key);
    }
    if (now.x != pads_.x || now.y != pads_.y) in.PadStick(now.x, now.y);
    pads_ = now;
}

}  // namespace dl::web
