/*
 * Queues raw pointer, key and stick events and turns them into one frame's state. Sample() replays
 * the queue in arrival order, and judges the stick only afterwards, from its last position. Two
 * tables tie keys to names and to keyboard places, so a press by either route reaches both the key
 * arrays and the scancode list. Down and up flags stand until the next Sample(), so it has to run
 * before the frame's reads.
 */
#include "engine/Input.h"

#include <cmath>

namespace dl {

namespace {

// A stick rests a little off centre and trembles near a threshold: it takes a firm push to hold a
// direction, and most of the way back to let go of it.
constexpr float kStickPress = 0.5f, kStickRelease = 0.3f;
// The order is shared: a position here is the index into stickHeld_ and into Sample()'s along
// array.
constexpr Key kStickKeys[4] = {Key::PadUp, Key::PadDown, Key::PadLeft, Key::PadRight};

struct Placed {
    int scancode;
    Key key;
};
// Enter has two places, 40 and 88. Both read as Enter, but ScancodeOf() takes the first match, so
// Enter pressed by name is marked at 40.
constexpr Placed kPlaces[] = {{4, Key::A},    {7, Key::D},      {19, Key::P},      {22, Key::S},
                              {26, Key::W},   {40, Key::Enter}, {41, Key::Escape}, {44, Key::Space},
                              {68, Key::F11}, {79, Key::Right}, {80, Key::Left},   {81, Key::Down},
                              {82, Key::Up},  {88, Key::Enter}};

int StickIndex(Key k) {
    for (int i = 0; i < 4; ++i)
        if (kStickKeys[i] == k) return i;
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
    // The match is exact, case included: "Left" gives None.
    for (const auto& k : names)
        if (n == k.name) return k.key;
    return Key::None;
}

Key KeyAtScancode(int scancode) {
    for (const Placed& p : kPlaces)
        if (p.scancode == scancode) return p.key;
    return Key::None;
}

int ScancodeOf(Key k) {
    for (const Placed& p : kPlaces)
        if (p.key == k) return p.scancode;
    return 0;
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
void Input::ScancodeDown(int scancode) {
    // A place without a named key queues Key::None but keeps its scancode, so GetScancodeDown()
    // still sees it.
    queue_.push_back({Event::KDown, 0, 0, KeyAtScancode(scancode), scancode});
}
void Input::ScancodeUp(int scancode) {
    queue_.push_back({Event::KUp, 0, 0, KeyAtScancode(scancode), scancode});
}
void Input::PadStick(float x, float y) {
    queue_.push_back({Event::Stick, x, y, Key::None});
}

bool Input::GetScancodeDown(int scancode) const {
    for (size_t i = 0; i < scancodesDown_; ++i)
        if (scancodeDown_[i] == scancode) return true;
    return false;
}

void Input::MarkScancode(int scancode) {
    // 0 stands for no place, as for pad buttons, and a place already listed this frame is not
    // listed again.
    if (scancode <= 0 || GetScancodeDown(scancode)) return;
    // Set before the capacity test, so a ninth key in one frame still counts as a key down though
    // it is not listed.
    anyKeyDown_ = true;
    if (scancodesDown_ < scancodeDown_.size()) scancodeDown_[scancodesDown_++] = scancode;
}

bool Input::GetKey(Key k) const {
    const int s = StickIndex(k);
    // The button and the stick are kept apart, so letting go of one does not release a direction
    // the other still holds.
    return keyHeld_[static_cast<size_t>(k)] || (s >= 0 && stickHeld_[static_cast<size_t>(s)]);
}

void Input::Sample() {
    // Only the edges are cleared; held_ and pos_ carry over. A press and release inside one frame
    // leave both edges true and held_ false.
    down_ = up_ = false;
    // A key is only ever marked down together with the flag.
    if (anyKeyDown_) keyDown_.fill(false);
    anyKeyDown_ = false;
    scancodesDown_ = 0;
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
                // A key by its name is pressed at its place, a key by its place names what sits there.
                MarkScancode(e.scancode ? e.scancode : ScancodeOf(e.key));
                if (e.key == Key::None) break;
                // Asked before keyHeld_ is set, so a repeated down event for a held key, or a
                // d-pad press where the stick already holds that direction, is no new press.
                if (!GetKey(e.key)) keyDown_[static_cast<size_t>(e.key)] = anyKeyDown_ = true;
                keyHeld_[static_cast<size_t>(e.key)] = true;
                break;
            case Event::KUp:
                // keyDown_ stays set, so a tap shorter than a frame is still seen. For an unnamed
                // place this clears the None slot, which no press ever sets.
                keyHeld_[static_cast<size_t>(e.key)] = false;
                break;
            case Event::Stick:
                // A NaN or infinite reading is dropped and the last good position stays.
                if (std::isfinite(e.x) && std::isfinite(e.y)) stick_ = {e.x, e.y};
                break;
        }
    }
    queue_.clear();
    // A stick at rest, held nowhere, holds nothing new: most frames.
    const bool anyHeld = stickHeld_[0] || stickHeld_[1] || stickHeld_[2] || stickHeld_[3];
    // With a direction held the loop must run even for a centred stick, or it would never be
    // released.
    if (!anyHeld && std::fabs(stick_.x) < kStickPress && std::fabs(stick_.y) < kStickPress) return;
    // Each entry is the push towards its own direction: y = -0.6 gives 0.6 for down and -0.6 for
    // up.
    const float along[4] = {stick_.y, -stick_.y, -stick_.x, stick_.x};
    for (size_t i = 0; i < 4; ++i) {
        // At 0.4 a held direction stays held, but a new one does not start.
        const bool held = stickHeld_[i] ? along[i] > kStickRelease : along[i] >= kStickPress;
        // GetKey() must be read before stickHeld_ changes below; it then tells whether stick or
        // button held the direction already.
        if (held && !GetKey(kStickKeys[i])) keyDown_[static_cast<size_t>(kStickKeys[i])] = anyKeyDown_ = true;
        stickHeld_[i] = held;
    }
}

}  // namespace dl
