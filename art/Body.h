#pragma once
// A kind's sculpted body as its front end draws it: the field it is sculpted from, the materials of
// its regions and the bones it is skinned to, made into a skinned mesh at each level of detail.
#include <atomic>
#include <functional>
#include <vector>

#include "art/Sdf.h"
#include "art/Surface.h"
#include "engine/SkinnedMesh.h"

namespace dl::art {

struct Material {
    Color color;
    float gloss = 0.2f;   // how much of a highlight it catches, 0 to 1
    float glow = 0;       // how much of its colour it gives off, 0 to 1
    float grain = 0.15f;  // how far its colour wanders over the surface
    float grainSize = 0.08f;
};

// A bone as the weights see it: a segment with a thickness, in the sculpt's frame. A bone bent at a
// joint the model has no part for (a spider's knee) takes a second segment naming it.
struct BoneShape {
    Vector3 a, b;
    float radius;
    int bone = -1;  // the bone this segment belongs to, when not the bone of its own place
};

class Body : public SkinSource {
public:
    using Recipe = std::function<void(sdf::Sculpt&)>;
    // `cells`: the grid's spacing at each level of detail, nearest first.
    Body(Recipe recipe, std::vector<Material> materials, std::vector<float> cells)
        : recipe_(std::move(recipe)), materials_(std::move(materials)), cells_(std::move(cells)) {}

    SkinMesh Build(int level) const override;
    int levels() const override { return static_cast<int>(cells_.size()); }
    bool bound() const override { return !bones.empty(); }
    void Bind(SkinMesh& mesh) const override;

    // Meshes made by every body so far: none in a run that draws nothing.
    static int made();

    // Set once, from the first model built with this body.
    std::vector<BoneShape> bones;

private:
    Recipe recipe_;
    std::vector<Material> materials_;
    std::vector<float> cells_;
};

// Weights from the distance to each bone, smooth across the joints: the four nearest, summing to 255.
void Weigh(const std::vector<BoneShape>& bones, Vector3 p, uint8_t (&bone)[4], uint8_t (&weight)[4]);

// Each vertex of `mesh`, skinned to `bones` (wholly the first while there are none), coloured by its
// material with a grain over it.
SkinMesh Skin(const surface::Mesh& mesh, const std::vector<Material>& materials,
              const std::vector<BoneShape>& bones);

}  // namespace dl::art
