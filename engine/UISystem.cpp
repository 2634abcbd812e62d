/*
 * Turns UI rectangles into boxes in reference units, converts between those units and window
 * pixels, and finds the button under a point. A press remembers the button it landed on; the
 * release looks again and clicks if both agree. Lookups use a list of elements that is rebuilt
 * when the world's object revision moves.
 */
#include "engine/UISystem.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/UIImage.h"
#include "engine/World.h"

namespace dl {

static const UIRect* ParentRect(const UIRect& r) {
    for (Transform* p = r.transform().parent(); p; p = p->parent())
        if (auto* pr = p->gameObject().GetComponent<UIRect>()) return pr;
    return nullptr;
}

// Recursion resolves the parent's box first. Directly under the 1080 x 1920 space, anchor and
// pivot (0.5, 1), offset (0, -50) and size 200 x 100 put the anchor point at (540, 1870) and the
// corner at (440, 1770).
UIRectF UISystem::RectOf(const UIRect& r) const {
    const UIRect* parent = ParentRect(r);
    UIRectF pr = parent ? RectOf(*parent) : UIRectF{0, 0, kUIReferenceWidth, kUIReferenceHeight};
    if (r.stretch) return pr;
    float ax = pr.x + pr.w * r.anchor.x + r.anchoredPosition.x;
    float ay = pr.y + pr.h * r.anchor.y + r.anchoredPosition.y;
    return {ax - r.sizeDelta.x * r.pivot.x, ay - r.sizeDelta.y * r.pivot.y, r.sizeDelta.x, r.sizeDelta.y};
}

float UISystem::Scale(int w, int h) const {
    return std::min(static_cast<float>(w) / kUIReferenceWidth, static_cast<float>(h) / kUIReferenceHeight);
}

// In a 1080 x 2400 window the scale is 1 and each bar is 240 pixels high, so pixel (540, 240) maps
// to (540, 1920), the top edge.
Vector2 UISystem::ToReference(Vector2 px, int w, int h) const {
    float s = Scale(w, h);
    float ox = (w - kUIReferenceWidth * s) * 0.5f, oy = (h - kUIReferenceHeight * s) * 0.5f;
    // Pixels run down from the top; reference units run up from the bottom.
    return {(px.x - ox) / s, (h - px.y - oy) / s};
}

Vector2 UISystem::ToPixels(Vector2 ref, int w, int h) const {
    float s = Scale(w, h);
    float ox = (w - kUIReferenceWidth * s) * 0.5f, oy = (h - kUIReferenceHeight * s) * 0.5f;
    return {ox + ref.x * s, h - (oy + ref.y * s)};
}

void UISystem::Gather() const {
    if (gathered_ == world_.objectsRevision()) return;
    gathered_ = world_.objectsRevision();
    elements_.clear();
    for (const auto& o : world_.objects())
        if (const auto* rect = o->GetComponent<UIRect>())
            elements_.push_back({o.get(), rect, o->GetComponent<UIImage>(), o->GetComponent<UIButton>()});
}

UIButton* UISystem::ButtonAt(Vector2 ref) const {
    Gather();
    // Later objects draw on top, so the last hit wins.
    const GameObject* hit = nullptr;
    for (const Element& e : elements_) {
        if (!e.go->activeInHierarchy()) continue;
        const UIImage* img = e.image;
        const UIButton* btn = e.button;
        bool target = (img && img->enabled() && img->raycastTarget) || (btn && btn->enabled());
        if (target && RectOf(*e.rect).Contains(ref)) hit = e.go;
    }
    // The walk goes up from the topmost hit, not on to lower hits, so an image without a button
    // above it blocks what lies beneath. The nearest button decides: a disabled one gives null.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<UIButton>()) return b->isActiveAndEnabled() ? b : nullptr;
    return nullptr;
}

void UISystem::ProcessPointer(const Input& in) {
    if (!in.GetMouseButtonDown() && !in.GetMouseButtonUp()) return;
    Vector2 ref = ToReference(in.mousePosition(), in.screenWidth(), in.screenHeight());
    if (in.GetMouseButtonDown()) pressed_ = ButtonAt(ref);
    if (in.GetMouseButtonUp()) {
        UIButton* b = pressed_.get();
        pressed_.reset();
        if (b && b == ButtonAt(ref)) b->Click();
    }
}

}  // namespace dl
