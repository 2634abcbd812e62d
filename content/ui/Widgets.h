#pragma once
// The small UI building blocks every page is made of: canvases, rectangles, texts, images,
// buttons and the settings switches.
#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"

namespace dl {

class World;

namespace content {

namespace ui {
// A root UI object that fills the screen.
GameObject& Canvas(World& world, std::string name);
// A child placed in its parent's rectangle: anchor 0..1 (y up), offset and size in reference units.
GameObject& Rect(GameObject& parent, std::string name, Vector2 anchor, Vector2 pos, Vector2 size);
// A child that fills its parent, drawn as a plain rectangle of colour c.
GameObject& Cover(GameObject& parent, std::string name, Color c);
// A cover drawn over the whole window, whatever its shape; its children keep the reference layout.
GameObject& Overlay(GameObject& parent, std::string name, Color c);
GameObject& Image(GameObject& parent, std::string name, Vector2 anchor, Vector2 pos, Vector2 size, Color c);
UIText& Text(GameObject& parent, std::string name, std::string text, Vector2 anchor, Vector2 pos,
             Vector2 size, float fontSize, Color c);
// A button with its label as a child named name + "Label".
GameObject& Button(GameObject& parent, std::string name, std::string label, Vector2 anchor, Vector2 pos,
                   Vector2 size, Color c, std::function<void()> onClick);
// The label a Button was built with.
UIText& ButtonLabel(GameObject& button);
// A switch of the settings page: a quiet button named `name` centred at pos, carrying a T whose
// Toggle the tap calls and whose label shows the setting.
GameObject& SwitchButton(GameObject& parent, std::string name, Vector2 pos);
template <class T>
T& Switch(GameObject& parent, std::string name, Vector2 pos) {
    GameObject& button = SwitchButton(parent, std::move(name), pos);
    auto* s = button.AddComponent<T>();
    button.GetComponent<UIButton>()->onClick = [s] { s->Toggle(); };
    s->label = &ButtonLabel(button);
    return *s;
}
}  // namespace ui

}  // namespace content
}  // namespace dl
