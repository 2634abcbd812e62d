#pragma once
// Screen-space UI is laid out in a 1080 x 1920 reference space, scaled to fit the window.
#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

constexpr float kUIReferenceWidth = 1080, kUIReferenceHeight = 1920;

// Where a UI element sits: an anchor point in the parent rectangle (0..1, y up), an offset from it
// and a size, in reference units. The pivot is the element's own point that sits on the anchor.
class UIRect : public Component {
public:
    UIRect() { runsUpdate_ = false; }
    UIRect(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) : UIRect() {
        this->anchor = anchor;
        this->anchoredPosition = anchoredPosition;
        sizeDelta = size;
    }
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    // Stretch to fill the parent instead of using sizeDelta.
    bool stretch = false;
    // Drawn over the whole window, letterbox bars included; for covers and overlays. Its children
    // keep the reference layout.
    bool fillWindow = false;
};

struct UIRectF {
    float x = 0, y = 0, w = 0, h = 0;  // reference units, origin bottom-left
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

}  // namespace dl
