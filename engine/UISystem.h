#pragma once
// Layout and pointer handling of the screen-space UI.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"

namespace dl {

class GameObject;
class Input;
class UIImage;
class World;

class UISystem {
public:
    explicit UISystem(World& w) : world_(w) { elements_.reserve(256); }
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
    // The objects with a rectangle, in the world's order, gathered again only once objects or
    // components have come or gone: a press need not look through every object of the level.
    struct Element {
        const GameObject* go;
        const UIRect* rect;
        const UIImage* image;
        const UIButton* button;
    };
    void Gather() const;

    World& world_;
    Ref<UIButton> pressed_;
    mutable std::vector<Element> elements_;
    mutable uint64_t gathered_ = ~uint64_t{0};
};

}  // namespace dl
