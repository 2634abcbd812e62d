#pragma once
// Layout and pointer handling of the screen-space UI.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"

namespace dl {

class Input;
class World;

class UISystem {
public:
    explicit UISystem(World& w) : world_(w) {}
    // The element's rectangle in reference units.
    UIRectF RectOf(const UIRect& r) const;
    // Reference units <-> pixels of a window, letterboxed to keep the reference aspect.
    float Scale(int screenW, int screenH) const;
    Vector2 ToReference(Vector2 pixel, int screenW, int screenH) const;
    Vector2 ToPixels(Vector2 ref, int screenW, int screenH) const;
    // Clicks fire on release over the button that was pressed, as on a phone.
    void ProcessPointer(const Input& in);
    // Topmost raycast target under a point, walked up to the button it belongs to.
    UIButton* ButtonAt(Vector2 ref) const;

private:
    World& world_;
    Ref<UIButton> pressed_;
};

}  // namespace dl
