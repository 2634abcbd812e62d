#pragma once
// Screen-space UI laid out in a 1080 x 1920 reference space, scaled to fit the window.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class Input;
class World;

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
};

struct UIRectF {
    float x = 0, y = 0, w = 0, h = 0;  // reference units, origin bottom-left
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

enum class TextAlign { Left, Center, Right };

class UIText : public Component {
public:
    UIText() { runsUpdate_ = false; }
    explicit UIText(std::string t, float size = 60, Color c = Color::white()) : UIText() {
        text = std::move(t);
        fontSize = size;
        color = c;
    }
    std::string text;
    float fontSize = 60;  // reference units
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
};

class UIImage : public Component {
public:
    UIImage() { runsUpdate_ = false; }
    explicit UIImage(Color c, std::string picture = {}) : UIImage() {
        color = c;
        sprite = std::move(picture);
    }
    Color color = Color::white();
    std::string sprite;    // picture name; empty draws a plain rectangle
    std::string material;  // effect name; empty for none
    float fillAmount = 1;  // drawn from the left
    bool raycastTarget = true;
};

class UIButton : public Component {
public:
    UIButton() { runsUpdate_ = false; }
    explicit UIButton(std::function<void()> click) : UIButton() { onClick = std::move(click); }
    std::function<void()> onClick;
    bool interactable = true;
    void Click();
};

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
