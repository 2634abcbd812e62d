#pragma once
// The run's UI: score, best, coins, health, the pause button, the in-run menu, the result screen
// pieces, the tutorial hint, the end screen and the loading screen. Also the small UI building
// blocks the menu scene shares.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"
#include "run/ResultBoard.h"

namespace dl {

class MenuScript;
class SwipeController;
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

struct RunHud {
    GameObject* canvas = nullptr;
    GameObject* readouts = nullptr;  // score, best, coins, health and pause, put away at the end
    GameObject* healthPanel = nullptr;
    GameObject* pause = nullptr;
    GameObject* menuPanel = nullptr;
    GameObject* back = nullptr;
    GameObject* shop = nullptr;
    GameObject* restart = nullptr;
    GameObject* menu = nullptr;
    GameObject* ending = nullptr;
    GameObject* tutorial = nullptr;
    GameObject* loading = nullptr;
    std::vector<GameObject*> contin;  // frame, continue offer, bronze, silver, gold
    UIText* score = nullptr;
    UIText* bestScore = nullptr;
    UIText* coins = nullptr;
    UIImage* healthBar = nullptr;
    UIImage* hitEdge = nullptr;
    UIImage* dark = nullptr;
    ResultBoard::Texts lost;      // on the menu panel, shown on the result screen
    ResultBoard::Texts finished;  // on the end screen
};

// Builds the canvas with every panel in the state a player expects at the start of a run, its
// buttons bound to the runner and the result screen's menu.
RunHud BuildRunHud(World& world, SwipeController& runner, MenuScript& menu);

}  // namespace content
}  // namespace dl
