/*
 * Hangs a coloured shape on a parent as a new child, which is placed and turned before it gets its
 * MeshRenderer.
 */
#include "art/Shapes.h"

namespace dl {

GameObject& AddPart(GameObject& parent, std::string name, Shape shape, Color color, Vector3 size,
                    Vector3 localPos, Vector3 euler) {
    GameObject& part = parent.AddChild(std::move(name));
    part.transform().SetLocalPosition(localPos);
    if (euler != Vector3{}) part.transform().SetLocalEulerAngles(euler);
    part.AddComponent<MeshRenderer>(shape, color, size);
    return part;
}

}  // namespace dl
