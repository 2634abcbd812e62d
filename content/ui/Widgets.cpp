/*
 * Makes UI objects by adding a child and giving it a rectangle, then an image, text or click
 * handler on top. The richer widgets build on the simpler ones, so a change to Rect or Image
 * reaches nearly every page.
 */
#include "content/ui/Widgets.h"

#include "art/Palette.h"
#include "engine/World.h"

namespace dl::content {

namespace ui {

GameObject& Canvas(World& world, std::string name) {
    GameObject& go = world.CreateObject(std::move(name));
    go.AddComponent<UIRect>()->stretch = true;
    return go;
}

GameObject& Rect(GameObject& parent, std::string name, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject& go = parent.AddChild(std::move(name));
    go.AddComponent<UIRect>(anchor, pos, size);
    return go;
}

GameObject& Cover(GameObject& parent, std::string name, Color c) {
    GameObject& go = parent.AddChild(std::move(name));
    go.AddComponent<UIRect>()->stretch = true;
    go.AddComponent<UIImage>(c);
    return go;
}

GameObject& Overlay(GameObject& parent, std::string name, Color c) {
    GameObject& go = Cover(parent, std::move(name), c);
    // Cover has just added the UIRect, so the lookup finds it.
    go.GetComponent<UIRect>()->fillWindow = true;
    return go;
}

GameObject& Image(GameObject& parent, std::string name, Vector2 anchor, Vector2 pos, Vector2 size, Color c) {
    GameObject& go = Rect(parent, std::move(name), anchor, pos, size);
    go.AddComponent<UIImage>(c);
    return go;
}

UIText& Text(GameObject& parent, std::string name, std::string text, Vector2 anchor, Vector2 pos,
             Vector2 size, float fontSize, Color c) {
    GameObject& go = Rect(parent, std::move(name), anchor, pos, size);
    return *go.AddComponent<UIText>(std::move(text), fontSize, c);
}

GameObject& Button(GameObject& parent, std::string name, std::string label, Vector2 anchor, Vector2 pos,
                   Vector2 size, Color c, std::function<void()> onClick) {
    // name is copied here, not moved, because the label's name is made from it below.
    GameObject& go = Image(parent, name, anchor, pos, size, c);
    go.AddComponent<UIButton>(std::move(onClick));
    GameObject& text = go.AddChild(name + "Label");
    text.AddComponent<UIRect>()->stretch = true;
    // Text is 0.45 of the button's height: 49.5 on a switch 110 high.
    text.AddComponent<UIText>(std::move(label), size.y * 0.45f, palette::kUiText);
    return go;
}

// Relies on the label being the first child, as Button leaves it. Call it only on such a button;
// neither the child nor its text is checked.
UIText& ButtonLabel(GameObject& button) {
    return *button.transform().GetChild(0)->gameObject().GetComponent<UIText>();
}

// The handler starts empty, since it needs a pointer to the setting; Switch adds that component
// and then sets onClick.
GameObject& SwitchButton(GameObject& parent, std::string name, Vector2 pos) {
    return Button(parent, std::move(name), "", {0.5f, 0.5f}, pos, {620, 110}, palette::kUiButtonQuiet, {});
}

}  // namespace ui

}  // namespace dl::content
