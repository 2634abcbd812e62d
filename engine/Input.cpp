/*
 * Raw events wait in a queue and are applied in order by Sample, which must run once per frame for
 * the down and up flags to last just that frame. Held states stay until a release. A direction can
 * be held by a button and by the stick at once; GetKey joins the two, and a new press counts only
 * when neither held it. The stick is judged after the queue is empty, on its last position alone.
 */
#include "engine/Input.h"

#include <cmath>

namespace dl {

namespace {

// A stick rests a little off centre and trembles near a threshold: it takes a firm push to hold a
// direction, and most of the way back to let go of it.
constexpr float kStickPress = 0.5f, kStickRelease = 0.3f;
// Same order as stickHeld_ and the along array in Sample; the three share one index.
constexpr Key kStickKeys[4] = {Key::PadUp, Key::PadDown, Key::PadLeft, Key::PadRight};

int StickIndex(Key k) {
    for (int i = 0; i < 4; ++i)
        if (kStickKeys[i] == k) return i;
    // Keys the stick cannot hold give -1, which GetKey tests before indexing.
    return -1;
}

}  // namespace

Key KeyFromName(std::string_view n) {
    struct Named {
        const char* name;
        Key key;
    };
    static constexpr Named names[] = {{"left", Key::Left},
                                      {"right", Key::Right},
                                      {"up", Key::Up},
                                      {"down", Key::Down},
                                      {"a", Key::A},
                                      {"d", Key::D},
                                      {"w", Key::W},
                                      {"s", Key::S},
                                      {"escape", Key::Escape},
                                      {"p", Key::P},
                                      {"space", Key::Space},
                                      {"enter", Key::Enter},
                                      {"f11", Key::F11},
                                      {"pad-up", Key::PadUp},
                                      {"pad-down", Key::PadDown},
                                      {"pad-left", Key::PadLeft},
                                      {"pad-right", Key::PadRight},
                                      {"pad-a", Key::PadA},
                                      {"pad-b", Key::PadB},
                                      {"pad-start", Key::PadStart}};
    // The match is exact, so "Left" or "LEFT" finds nothing.
    for (const auto& k : names)
        if (n == k.name) return k.key;
    return Key::None;
}

void Input::PointerDown(float x, float y) {
    queue_.push_back({Event::Down, x, y, Key::None});
}
void Input::PointerMove(float x, float y) {
    queue_.push_back({Event::Move, x, y, Key::None});
}
void Input::PointerUp(float x, float y) {
    queue_.push_back({Event::Up, x, y, Key::None});
}
void Input::KeyDown(Key k) {
    queue_.push_back({Event::KDown, 0, 0, k});
}
void Input::KeyUp(Key k) {
    queue_.push_back({Event::KUp, 0, 0, k});
}
void Input::PadStick(float x, float y) {
    queue_.push_back({Event::Stick, x, y, Key::None});
}

bool Input::GetKey(Key k) const {
    const int s = StickIndex(k);
    return keyHeld_[static_cast<size_t>(k)] || (s >= 0 && stickHeld_[static_cast<size_t>(s)]);
}

void Input::Sample() {
    // A press and release in one frame set both flags and leave held_ false.
    down_ = up_ = false;
    // A key is only ever marked down together with the flag.
    if (anyKeyDown_) keyDown_.fill(false);
    anyKeyDown_ = false;
    for (const Event& e : queue_) {
        switch (e.kind) {
            case Event::Down:
                down_ = true;
                held_ = true;
                pos_ = {e.x, e.y};
                break;
            case Event::Move:
                pos_ = {e.x, e.y};
                break;
            case Event::Up:
                up_ = true;
                held_ = false;
                pos_ = {e.x, e.y};
                break;
            case Event::KDown:
                // A repeated KDown, or one while the stick holds this direction, is no new press.
                // GetKey must be asked before keyHeld_ is set, or no press would ever count.
                if (!GetKey(e.key)) keyDown_[static_cast<size_t>(e.key)] = anyKeyDown_ = true;
                keyHeld_[static_cast<size_t>(e.key)] = true;
                break;
            case Event::KUp:
                // keyDown_ stays set, so a tap that starts and ends within one frame is still
                // seen.
                keyHeld_[static_cast<size_t>(e.key)] = false;
                break;
            case Event::Stick:
                // A NaN or infinite position is dropped and the last good one stays.
                if (std::isfinite(e.x) && std::isfinite(e.y)) stick_ = {e.x, e.y};
                break;
        }
    }
    queue_.clear();
    // A stick at rest, held nowhere, holds nothing new: most frames.
    const bool anyHeld = stickHeld_[0] || stickHeld_[1] || stickHeld_[2] || stickHeld_[3];
    if (!anyHeld && std::fabs(stick_.x) < kStickPress && std::fabs(stick_.y) < kStickPress) return;
    // For a stick at (-0.6, 0.1) this is {0.1, -0.1, 0.6, -0.6}, so a stick that was at rest now
    // holds only left.
    const float along[4] = {stick_.y, -stick_.y, -stick_.x, stick_.x};
    for (size_t i = 0; i < 4; ++i) {
        // At 0.4 a held direction stays held and a free one stays free. Exactly 0.5 takes hold,
        // exactly 0.3 lets go.
        const bool held = stickHeld_[i] ? along[i] > kStickRelease : along[i] >= kStickPress;
        // GetKey still reads last frame's stickHeld_ here, so the write below must come after this
        // test.
        if (held && !GetKey(kStickKeys[i])) keyDown_[static_cast<size_t>(kStickKeys[i])] = anyKeyDown_ = true;
        stickHeld_[i] = held;
    }
}

}  // namespace dl
