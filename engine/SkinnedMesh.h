#pragma once
// A body drawn as one skinned mesh. Its bones are parts under this object, moved by the object's
// part clips as before; the mesh is made by its source the first time the front end draws it, so a
// run without a window makes none. The parts keep their renderers, which say what the body draws:
// each bone's region is shown, hidden and faded as its part renderer is.
#include <cstdint>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace dl {

class MeshRenderer;

struct SkinVertex {
    float position[3];
    float normal[3];
    uint8_t bone[4];
    uint8_t weight[4];  // out of 255, summing to 255
    uint8_t color[4];   // rgb, and how glossy in a
    uint8_t glow;       // how much of its colour it gives off
    uint8_t pad[3];
};

struct SkinMesh {
    std::vector<SkinVertex> vertices;
    std::vector<uint32_t> indices;
};

// What makes a body's mesh at a level of detail (0 the nearest). Made once and kept by the caller.
// Every source is listed while it lives, so a front end can make the meshes before they are met.
class SkinSource {
public:
    SkinSource();
    virtual ~SkinSource();
    static const std::vector<const SkinSource*>& All();
    // The surface at a level, coloured, its vertices not yet weighed to the bones: safe on any
    // thread, as it reads nothing that the models' building writes.
    virtual SkinMesh Build(int level) const = 0;
    virtual int levels() const { return 1; }
    // Whether the bones are known yet (they are taken from the first model built), and the weights
    // from them: on the thread that builds the models.
    virtual bool bound() const { return true; }
    virtual void Bind(SkinMesh&) const {}
};

// A 3 x 4 affine matrix, by rows.
struct Affine {
    float m[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    static Affine TRS(Vector3 p, Quaternion r, Vector3 s);
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    Vector3 Apply(Vector3 v) const {
        return {m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3], m[4] * v.x + m[5] * v.y + m[6] * v.z + m[7],
                m[8] * v.x + m[9] * v.y + m[10] * v.z + m[11]};
    }
};

class SkinnedMesh : public Component {
public:
    static constexpr int kMaxBones = 32;
    // How long a change of animator state takes to blend into the new pose.
    static constexpr float kBlendSeconds = 0.25f;

    SkinnedMesh() { runsUpdate_ = false; }

    struct Bone {
        const Transform* part;
        const MeshRenderer* region;  // null: always shown with the body
        Affine bindInverse;          // from this object's frame into the part's, as authored
    };

    const SkinSource* source = nullptr;  // lives as long as the program
    const Animator* animator = nullptr;  // whose state changes blend
    // The bone that breathes while the body stands, how deep and how slow.
    int breathBone = -1;
    float breathDepth = 0.035f, breathPeriod = 3.1f;
    // The world's frame when the body was built: pictures must repeat, so what a frame shows of
    // it (shapes at first, the sculpted mesh once it is due) goes by frames, never by how soon a
    // mesh happens to be made.
    long long builtAt = 0;
    // A sphere about this object's origin, in its frame, holding the body in any pose.
    Vector3 centre;
    float radius = 1;

    // Authoring: `part` (under this object) as it stands now is the pose the mesh is sculpted in.
    int AddBone(const Transform& part, const MeshRenderer* region);
    const std::vector<Bone>& bones() const { return bones_; }

    // The bone matrices, three rows of four floats each, from the sculpted pose to this object's
    // frame as the parts stand now, blended from the last state's pose after a change. Made once per
    // `time`, so the mirror pass and the plain view share it.
    const float* Palette(double time);
    // How much of each bone's region shows: 0 hidden, else its renderer's alpha.
    float Shown(size_t bone) const;
    // Whether any region shows.
    bool AnyShown() const;

private:
    Affine PartToBody(const Transform& part) const;
    std::vector<Bone> bones_;
    std::vector<float> palette_, from_;
    int lastState_ = -1;
    double blendStart_ = -1, madeAt_ = -1;
};

}  // namespace dl
