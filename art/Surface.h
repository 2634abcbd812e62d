#pragma once
// The surface of a sculpted field as triangles: one vertex in each grid cell the surface crosses,
// at the mean of the crossings on its edges, and two triangles across each crossed edge (surface
// nets). Normals come from the field's slope rather than the facets, so the body reads smooth.
#include <cstdint>
#include <vector>

#include "art/Sdf.h"

namespace dl::surface {

struct Mesh {
    std::vector<Vector3> positions, normals;
    std::vector<uint8_t> materials;
    std::vector<uint32_t> indices;  // counter-clockwise seen from outside
};

// `cell` is the grid's spacing: halve it and the triangles grow about four times.
Mesh Extract(const sdf::Sculpt& sculpt, float cell);

}  // namespace dl::surface
