#pragma once
// One walk over the scene per frame: what is to be drawn, with world matrices, in hierarchy order.
// The lists keep their capacity, so steady frames allocate nothing.
#include <vector>

#include "engine/Render.h"
#include "engine/TextMesh.h"
#include "engine/UI.h"
#include "engine/World.h"
#include "platform/sdl/Mat4.h"

namespace dl::sdl {

class FrameCollector {
public:
    struct MeshItem {
        const MeshRenderer* renderer;
        Mat4 world;
    };
    struct TextItem {
        const TextMesh* text;
        Mat4 world;
    };
    // Every light of an active object, switched off ones at intensity 0, so a light that flickers
    // can be followed from frame to frame.
    struct LightItem {
        const Light* light;
        Vector3 position;
        float intensity;
    };
    // A UI element: its image and text, either may be null.
    struct UIItem {
        const UIRect* rect;
        const UIImage* image;
        const UIText* text;
    };

    void Collect(const World& world);

    const std::vector<MeshItem>& meshes() const { return meshes_; }
    const std::vector<TextItem>& texts() const { return texts_; }
    const std::vector<LightItem>& lights() const { return lights_; }
    std::vector<LightItem>& lights() { return lights_; }
    const std::vector<UIItem>& ui() const { return ui_; }

private:
    void Visit(const GameObject& go, const Mat4& parent);

    std::vector<MeshItem> meshes_;
    std::vector<TextItem> texts_;
    std::vector<LightItem> lights_;
    std::vector<UIItem> ui_;
};

}  // namespace dl::sdl
