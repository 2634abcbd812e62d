#pragma once
// Unit meshes of the engine's shapes. Every shape fills the box from -0.5 to +0.5 of its size on
// each axis, so a renderer's size is the shape's extent: a capsule of size (0.5, 2, 0.5) is a
// 2-unit pill with round ends. The exceptions are the quad, a 1 x 1 square in the x-y plane facing
// -z (towards a camera that looks down +z), and the torus, a ring in the x-z plane whose tube is
// 0.3 of the size thick.
#include <cstdint>
#include <vector>

#include "engine/Render.h"

namespace dl::sdl {

struct ShapeMesh {
    struct Vertex {
        float px, py, pz, nx, ny, nz;
    };
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;  // triangles, counter-clockwise seen from outside

    // segments: around the round shapes; fewer for things far away.
    static ShapeMesh Build(Shape s, int segments = 24);
    // A box whose faces are cut into strips along each axis, for long corridor pieces: lighting
    // is worked out at the vertices, and a lamp between the corners of a 40-unit floor would
    // light nothing.
    static ShapeMesh Box(int sx, int sy, int sz);
};

}  // namespace dl::sdl
