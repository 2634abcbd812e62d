#pragma once
// A template: a named recipe that builds an object. Copies are named after the template plus
// "(Clone)" and stand at its position and rotation; the recipe wires each copy to its own parts.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace dl {

class GameObject;

class Prefab : public Object {
public:
    using Recipe = std::function<void(GameObject& root)>;
    Prefab(std::string name, Recipe recipe, Vector3 position = {}, Quaternion rotation = {})
        : name(std::move(name)), position(position), rotation(rotation), recipe(std::move(recipe)) {}

    std::string name;
    Vector3 position;
    Quaternion rotation;
    Recipe recipe;
};

constexpr const char* kCloneSuffix = "(Clone)";

}  // namespace dl
