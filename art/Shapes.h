#pragma once
// Building blocks for authored objects: a child carrying one coloured shape.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace dl {

// A child of `parent` at `localPos`, turned by `euler` degrees, drawn as `shape` of `size`.
GameObject& AddPart(GameObject& parent, std::string name, Shape shape, Color color, Vector3 size,
                    Vector3 localPos, Vector3 euler = {});

}  // namespace dl
