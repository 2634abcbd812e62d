#include "engine/UIFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UISystem.h"
#include "engine/World.h"

namespace dl {

namespace {

// Enough for any panel; the list is reused, so moving the focus never allocates.
constexpr size_t kMaxButtons = 32;
// Buttons closer than this along a direction count as level with each other.
constexpr float kLevel = 1;
// A button off to the side costs this much more than one straight ahead.
constexpr float kSidePenalty = 2;

bool AnyDown(const Input& in, std::initializer_list<Key> keys) {
    // Most frames have no key down at all.
    if (!in.anyKeyDown()) return false;
    for (Key k : keys)
        if (in.GetKeyDown(k)) return true;
    return false;
}

bool IsUnder(const GameObject& go, const GameObject* root) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

bool Contains(const std::vector<UIButton*>& list, const UIButton* b) {
    return b && std::find(list.begin(), list.end(), b) != list.end();
}

}  // namespace

void UIFocus::Awake() {
    candidates_.reserve(kMaxButtons);
}

void UIFocus::Start() {
    // Made after the scene is built, so it draws over every panel.
    frame_ = &world().CreateObject("FocusFrame");
    auto* r = frame_->AddComponent<UIRect>();
    r->anchor = r->pivot = {0, 0};
    const char* names[4] = {"FocusTop", "FocusBottom", "FocusLeft", "FocusRight"};
    const Vector2 anchors[4] = {{0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        GameObject& bar = frame_->AddChild(names[i]);
        auto* br = bar.AddComponent<UIRect>();
        br->anchor = br->pivot = anchors[i];
        bar.AddComponent<UIImage>(color)->raycastTarget = false;
        bars_[i] = &bar;
    }
    frame_->SetActive(false);
}

bool UIFocus::shown() const {
    return frame_ && frame_->activeSelf();
}

UIFocus::Move UIFocus::MoveOf(const Input& in) {
    if (AnyDown(in, {Key::Up, Key::W, Key::PadUp})) return Move::Up;
    if (AnyDown(in, {Key::Down, Key::S, Key::PadDown})) return Move::Down;
    if (AnyDown(in, {Key::Left, Key::A, Key::PadLeft})) return Move::Left;
    if (AnyDown(in, {Key::Right, Key::D, Key::PadRight})) return Move::Right;
    return Move::None;
}

void UIFocus::Update() {
    const Input& in = world().input();
    // Most frames: no key, no press of ours, the pointer has the focus. What the full step would do
    // then comes down to dropping a focus left without a panel, and hiding the frame.
    if (!releasing_ && !keys_ && !in.anyKeyDown()) {
        if (focused_ && !TopScope()) focused_.reset();
        if (frame_ && frame_->activeSelf()) frame_->SetActive(false);
        return;
    }
    const bool ours = releasing_;
    if (releasing_) {
        world().inputSource().PointerUp(pressAt_.x, pressAt_.y);
        releasing_ = false;
    }
    const Move move = MoveOf(in);
    const bool activate = AnyDown(in, {Key::Enter, Key::Space, Key::PadA});
    const bool back = AnyDown(in, {Key::Escape, Key::PadB});
    // Any key of the keyboard counts, also one the player placed a run's action on.
    const bool anyKey =
        move != Move::None || activate || back || AnyDown(in, {Key::PadStart}) || in.firstScancodeDown() != 0;
    if (anyKey) keys_ = true;
    const bool cameUp = TopCameUp();
    if (!TopScope()) {
        focused_.reset();
        PlaceFrame();
        return;
    }
    // The player's own pointer on a panel takes the focus away from the keys.
    if (in.GetMouseButtonDown() && !ours) keys_ = false;
    if (!keys_) {
        PlaceFrame();
        return;
    }
    UIButton* f = focused_.get();
    if (anyKey || !f || !Reachable(*f) || cameUp) {
        Collect();
        if (!Contains(candidates_, f) || cameUp) {
            // Its panel went away or was covered, or one came up beside it (a page under its tab):
            // start over on the top panel.
            Focus(DefaultButton(!cameUp && PanelWentAway()));
        } else if (move != Move::None) {
            if (UIButton* n = Neighbour(*f, move)) Focus(n);
        }
        f = focused_.get();
        if (back) {
            Scope* top = TopScope();
            UIButton* b = top && top->back ? top->back->GetComponent<UIButton>() : nullptr;
            if (Contains(candidates_, b)) {
                if (top->backFocusesFirst && f != b)
                    Focus(b);
                else
                    Press(*b);
            }
        } else if (activate && f) {
            Press(*f);
        }
    }
    PlaceFrame();
}

void UIFocus::Collect() {
    candidates_.clear();
    for (const auto& o : world().objects()) {
        if (!o->activeInHierarchy() || !o->GetComponent<UIRect>()) continue;
        UIButton* b = o->GetComponent<UIButton>();
        if (!b || !b->isActiveAndEnabled() || !b->interactable || !ScopeOf(*b) || !Reachable(*b)) continue;
        if (candidates_.size() < kMaxButtons) candidates_.push_back(b);
    }
}

Vector2 UIFocus::CentreOf(const UIButton& b) const {
    const UIRect* r = b.GetComponent<UIRect>();
    if (!r) return {};
    const UIRectF f = world().ui().RectOf(*r);
    return {f.x + f.w / 2, f.y + f.h / 2};
}

bool UIFocus::Reachable(UIButton& b) const {
    return b.isActiveAndEnabled() && b.interactable && b.GetComponent<UIRect>() &&
           world().ui().ButtonAt(CentreOf(b)) == &b;
}

bool UIFocus::TopCameUp() {
    const Scope* top = TopScope();
    bool cameUp = false;
    for (size_t i = 0; i < scopes.size() && i < kMaxScopes; ++i) {
        const bool shown = scopes[i].root && scopes[i].root->activeInHierarchy();
        if (shown && !wasShown_[i] && &scopes[i] == top) cameUp = true;
        wasShown_[i] = shown;
    }
    return cameUp;
}

UIFocus::Scope* UIFocus::TopScope() {
    for (auto s = scopes.rbegin(); s != scopes.rend(); ++s)
        if (s->root && s->root->activeInHierarchy()) return &*s;
    return nullptr;
}

UIFocus::Scope* UIFocus::ScopeOf(const UIButton& b) {
    for (auto s = scopes.rbegin(); s != scopes.rend(); ++s)
        if (s->root && s->root->activeInHierarchy() && IsUnder(b.gameObject(), s->root)) return &*s;
    return nullptr;
}

bool UIFocus::PanelWentAway() const {
    return focusedScope_ < scopes.size() &&
           !(scopes[focusedScope_].root && scopes[focusedScope_].root->activeInHierarchy());
}

UIButton* UIFocus::DefaultButton(bool back) {
    Scope* top = TopScope();
    if (!top) return nullptr;
    // A panel going away gives the focus back to where it was last, on whichever panel that is
    // (the result screen's shop closes back to the shop button, under the continue offer).
    if (back) {
        UIButton* recent = nullptr;
        uint64_t at = 0;
        for (size_t i = 0; i < scopes.size() && i < kMaxScopes; ++i)
            if (focusedAt_[i] > at && Contains(candidates_, scopes[i].last.get()))
                recent = scopes[i].last.get(), at = focusedAt_[i];
        if (recent) return recent;
    }
    if (Contains(candidates_, top->last.get())) return top->last.get();
    UIButton* first = top->first ? top->first->GetComponent<UIButton>() : nullptr;
    if (Contains(candidates_, first)) return first;
    // The top-left button: of the top panel if it has one, of any shown panel otherwise.
    UIButton* best = nullptr;
    bool bestOnTop = false;
    Vector2 bestAt;
    for (UIButton* b : candidates_) {
        const bool onTop = ScopeOf(*b) == top;
        const Vector2 c = CentreOf(*b);
        const bool better = !best || (onTop && !bestOnTop) ||
                            (onTop == bestOnTop && (c.y > bestAt.y + kLevel ||
                                                    (std::fabs(c.y - bestAt.y) <= kLevel && c.x < bestAt.x)));
        if (better) best = b, bestOnTop = onTop, bestAt = c;
    }
    return best;
}

UIButton* UIFocus::Neighbour(UIButton& from, Move m) const {
    const Vector2 d = m == Move::Up     ? Vector2{0, 1}
                      : m == Move::Down ? Vector2{0, -1}
                      : m == Move::Left ? Vector2{-1, 0}
                                        : Vector2{1, 0};
    const Vector2 c = CentreOf(from);
    // The nearest one ahead; past the last one, round to the farthest one behind.
    UIButton *ahead = nullptr, *behind = nullptr;
    float aheadScore = 0, behindScore = 0;
    for (UIButton* b : candidates_) {
        if (b == &from) continue;
        const Vector2 p = CentreOf(*b);
        const float dx = p.x - c.x, dy = p.y - c.y;
        const float along = dx * d.x + dy * d.y;
        const float side = std::fabs(dx * d.y - dy * d.x);
        const float score = along + kSidePenalty * side;
        if (along > kLevel && (!ahead || score < aheadScore)) ahead = b, aheadScore = score;
        if (along < -kLevel && (!behind || score < behindScore)) behind = b, behindScore = score;
    }
    return ahead ? ahead : behind;
}

void UIFocus::Focus(UIButton* b) {
    focused_ = b;
    if (!b) return;
    if (Scope* s = ScopeOf(*b)) {
        s->last = b;
        focusedScope_ = static_cast<size_t>(s - scopes.data());
        if (focusedScope_ < kMaxScopes) focusedAt_[focusedScope_] = ++focusings_;
    }
}

void UIFocus::Press(UIButton& b) {
    Input& in = world().inputSource();
    // A finger already down owns the pointer; the press would land in its gesture.
    if (releasing_ || in.GetMouseButton()) return;
    pressAt_ = world().ui().ToPixels(CentreOf(b), in.screenWidth(), in.screenHeight());
    in.PointerDown(pressAt_.x, pressAt_.y);
    releasing_ = true;
}

void UIFocus::PlaceFrame() {
    if (!frame_) return;
    UIButton* f = focused_.get();
    const bool show = keys_ && f && f->isActiveAndEnabled();
    if (frame_->activeSelf() != show) frame_->SetActive(show);
    if (!show) return;
    const UIRectF r = world().ui().RectOf(*f->GetComponent<UIRect>());
    const float w = r.w + 2 * margin, h = r.h + 2 * margin;
    auto* fr = frame_->GetComponent<UIRect>();
    fr->anchoredPosition = {r.x - margin, r.y - margin};
    fr->sizeDelta = {w, h};
    const Vector2 sizes[4] = {{w, thickness}, {w, thickness}, {thickness, h}, {thickness, h}};
    for (int i = 0; i < 4; ++i) bars_[i]->GetComponent<UIRect>()->sizeDelta = sizes[i];
}

}  // namespace dl
