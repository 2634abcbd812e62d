#pragma once
// A simple shape with a colour, drawn by the front end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class SkinnedMesh;

enum class Shape { Box, Sphere, Cylinder, Capsule, Cone, Quad, Torus };

class MeshRenderer : public Component {
public:
    MeshRenderer() { runsUpdate_ = false; }
    MeshRenderer(Shape s, Color c, Vector3 size = {1, 1, 1}, Vector3 offset = {}) : MeshRenderer() {
        shape = s;
        color = c;
        this->size = size;
        this->offset = offset;
    }
    Shape shape = Shape::Box;
    Color color = Color::white();
    Vector3 size{1, 1, 1};  // scaled with the object
    Vector3 offset;         // relative to the object
    Color emission{0, 0, 0, 1};
    // Set when the part is a region of a sculpted body: the body draws it, skinned, in place of the
    // shape, and reads its visibility and alpha from here.
    SkinnedMesh* skin = nullptr;
    bool visible() const { return enabled(); }
    void SetVisible(bool v) { SetEnabled(v); }

    void EnableKeyword(std::string_view k);
    void DisableKeyword(std::string_view k);
    bool IsKeywordEnabled(std::string_view k) const;

private:
    std::vector<std::string> keywords_;
};

}  // namespace dl
