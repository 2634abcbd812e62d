#pragma once
// The menu's "how to play" page: a picture and a line for each kind of task, the door and its
// monsters, and the medals. Built hidden over the menu; its Close button hides it again.
namespace dl {

class GameObject;

namespace content {

struct HelpPage {
    GameObject* page = nullptr;
    GameObject* close = nullptr;
};

// A child of the canvas that covers everything made before it.
HelpPage BuildHelpPage(GameObject& canvas);

}  // namespace content
}  // namespace dl
