#include "app/Autopilot.h"

#include <cmath>

#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "engine/GameObject.h"
#include "engine/PostProcessing.h"
#include "engine/UI.h"
#include "engine/World.h"
#include "run/SwipeController.h"

namespace dl {

namespace {
constexpr int kSwipeMoves = 4;
constexpr float kSwipeLength = 0.1f;  // screen widths
}  // namespace

void Finger::Swipe(int direction, int w, int h) {
    Reset();
    Vector2 c{static_cast<float>(w) / 2, static_cast<float>(h) / 2};
    Add({Step::Down, c, Key::None});
    const float step = static_cast<float>(direction) * kSwipeLength * static_cast<float>(w) / kSwipeMoves;
    for (int i = 1; i <= kSwipeMoves; ++i)
        Add({Step::Move, {c.x + step * static_cast<float>(i), c.y}, Key::None});
    Add({Step::Up, {c.x + step * kSwipeMoves, c.y}, Key::None});
}

void Finger::Tap(Vector2 p) {
    Reset();
    Add({Step::Down, p, Key::None});
    Add({Step::Up, p, Key::None});
}

void Finger::Press(Key k) {
    Reset();
    Add({Step::KeyDown, {}, k});
    Add({Step::KeyUp, {}, k});
}

void Finger::Feed(Input& in) {
    if (!busy()) return;
    const Step& s = steps_[static_cast<size_t>(next_++)];
    switch (s.kind) {
        case Step::Down:
            in.PointerDown(s.at.x, s.at.y);
            position_ = s.at;
            break;
        case Step::Move:
            in.PointerMove(s.at.x, s.at.y);
            position_ = s.at;
            break;
        case Step::Up:
            in.PointerUp(s.at.x, s.at.y);
            position_ = s.at;
            break;
        case Step::KeyDown:
            in.KeyDown(s.key);
            break;
        case Step::KeyUp:
            in.KeyUp(s.key);
            break;
    }
}

void Autopilot::Think(World& world, Finger& finger) {
    if (finger.busy()) return;
    SwipeController* runner = SwipeController::Instance.get();
    if (runner && runner->gameObject().activeInHierarchy())
        Run(world, *runner, finger);
    else
        PressStart(world, finger);
}

void Autopilot::PressStart(World& world, Finger& finger) {
    GameObject* start = world.Find("Start");
    UIButton* button = start ? start->GetComponent<UIButton>() : nullptr;
    const UIRect* rect = start ? start->GetComponent<UIRect>() : nullptr;
    if (!button || !rect || !button->isActiveAndEnabled() || !button->interactable) return;
    if (pressed_.get() == button) return;
    pressed_ = button;
    const Input& in = world.input();
    UIRectF r = world.ui().RectOf(*rect);
    finger.Tap(world.ui().ToPixels({r.x + r.w / 2, r.y + r.h / 2}, in.screenWidth(), in.screenHeight()));
}

void Autopilot::Run(World& world, SwipeController& runner, Finger& finger) {
    if (runner.locking) return;  // swipes would be ignored until the next gate
    const Input& in = world.input();
    const int lane = lanes::Of(runner.destination);

    // First run: the hint holds the runner in a wrong lane until it swipes into a right one, as the
    // task below asks anyway.
    const bool held = runner.tutorial && runner.tutorial->activeSelf();
    if (runner.forwardSpeed == 0 && !held) return;  // paused or lost
    // While the picture bends, the unseen figure still stands somewhere near: a lane changed now may
    // be its lane. A careful player waits for the picture to settle; the lanes stay open long enough.
    if (const PostProcessing* fx = world.renderSettings().postProcessing; fx && fx->Distortion) return;

    const LanePattern* pattern = runner.generator ? runner.generator->direction() : nullptr;
    if (!pattern) return;
    const int target = lanes::NearestRight(*pattern, lane);
    if (target < 0 || target == lane) return;
    finger.Swipe(target < lane ? -1 : 1, in.screenWidth(), in.screenHeight());
}

Autopilot::Outcome Autopilot::Look() {
    const SwipeController* runner = SwipeController::Instance.get();
    if (!runner || !runner->gameObject().activeInHierarchy()) return Outcome::Playing;
    if (runner->ending && runner->ending->activeSelf()) return Outcome::Ended;
    // The result screen: the in-run menu without its resume button.
    if (runner->menuPanel && runner->menuPanel->activeSelf() && runner->back && !runner->back->activeSelf())
        return Outcome::Lost;
    return Outcome::Playing;
}

}  // namespace dl
