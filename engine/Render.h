#pragma once
// Presentation state for the front end: shapes with colours, lights, the camera.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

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
    bool visible() const { return enabled(); }
    void SetVisible(bool v) { SetEnabled(v); }

    void EnableKeyword(std::string_view k);
    void DisableKeyword(std::string_view k);
    bool IsKeywordEnabled(std::string_view k) const;

private:
    std::vector<std::string> keywords_;
};

class Light : public Component {
public:
    Light() { runsUpdate_ = false; }
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
};

class Camera : public Component {
public:
    Camera() { runsUpdate_ = false; }
    Color backgroundColor{0, 0, 0, 1};
    float fieldOfView = 60;
    float nearClip = 0.1f, farClip = 120;
};

}  // namespace dl
