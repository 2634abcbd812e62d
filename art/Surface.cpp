/*
 * Turns a sculpted field into a triangle mesh in three passes over one grid. The first fills
 * `field` with distances and `near` with the pieces that matter to each block. The second places a
 * vertex in each cell with corners of both signs, reusing `near` for its normal and material, and
 * records its index in `vertexOf`. The third looks for sign changes along grid edges and joins the
 * vertices of the surrounding cells, so it needs both earlier results.
 */
#include "art/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dl::surface {

namespace {

constexpr int kBlock = 6;  // cells a side of the blocks that are skipped when far from the surface

}  // namespace

Mesh Extract(const sdf::Sculpt& sculpt, float cell) {
    Mesh mesh;
    Vector3 lo, hi;
    // Two spare cells on every side leave room round the body, as the quad loops pass over edges
    // on the grid's border.
    sculpt.Bounds(lo, hi, 2 * cell);
    // Counts points, not cells: a width of 1 at cell 0.25 gives 5 points and 4 cells.
    const int nx = static_cast<int>(std::ceil((hi.x - lo.x) / cell)) + 1;
    const int ny = static_cast<int>(std::ceil((hi.y - lo.y) / cell)) + 1;
    const int nz = static_cast<int>(std::ceil((hi.z - lo.z) / cell)) + 1;
    if (nx < 2 || ny < 2 || nz < 2) return mesh;
    // x runs fastest. Widening to size_t first keeps the product of a large grid from overflowing
    // int.
    auto at = [&](int x, int y, int z) { return (static_cast<size_t>(z) * ny + y) * nx + x; };
    auto point = [&](int x, int y, int z) {
        return Vector3{lo.x + x * cell, lo.y + y * cell, lo.z + z * cell};
    };
    // The field at the grid points, block by block from the few pieces that can reach each block. A
    // block far from the surface has one sign all through, and only that is read of it.
    const int bx0 = (nx + kBlock - 1) / kBlock, by0 = (ny + kBlock - 1) / kBlock,
              bz0 = (nz + kBlock - 1) / kBlock;
    auto blockOf = [&](int x, int y, int z) {
        return (static_cast<size_t>(std::min(z / kBlock, bz0 - 1)) * by0 + std::min(y / kBlock, by0 - 1)) *
                   bx0 +
               std::min(x / kBlock, bx0 - 1);
    };
    std::vector<std::vector<uint16_t>> near(static_cast<size_t>(bx0) * by0 * bz0);
    std::vector<float> field(static_cast<size_t>(nx) * ny * nz);
    // Half a block's diagonal plus two cells: at cell 0.1 that is about 0.52 + 0.2 = 0.72. The
    // spare part covers the steps that Normal takes beyond the block.
    const float reach = 0.5f * kBlock * cell * std::sqrt(3.0f) + 2 * cell;
    for (int bz = 0; bz < nz; bz += kBlock)
        for (int by = 0; by < ny; by += kBlock)
            for (int bx = 0; bx < nx; bx += kBlock) {
                const int ex = std::min(bx + kBlock, nx - 1), ey = std::min(by + kBlock, ny - 1),
                          ez = std::min(bz + kBlock, nz - 1);
                const Vector3 mid = (point(bx, by, bz) + point(bx + kBlock, by + kBlock, bz + kBlock)) * 0.5f;
                std::vector<uint16_t>& pieces = near[blockOf(bx, by, bz)];
                float d = 0;
                sculpt.Near(mid, reach, pieces, d);
                bool carved = false;
                for (uint16_t i : pieces) carved = carved || sculpt.pieces()[i].carve;
                // Every point of a far block gets the centre's value, so only its sign means
                // anything there: with reach 0.72, a centre at -0.9 marks the whole block inside.
                // A block whose list holds a cut is sampled point by point.
                const bool far = pieces.empty() || (std::fabs(d) > reach && !carved);
                for (int z = bz; z <= ez; ++z)
                    for (int y = by; y <= ey; ++y)
                        for (int x = bx; x <= ex; ++x)
                            field[at(x, y, z)] = far ? d : sculpt.At(point(x, y, z), pieces).distance;
            }

    // One vertex per crossed cell.
    const size_t cells = static_cast<size_t>(nx - 1) * (ny - 1) * (nz - 1);
    std::vector<uint32_t> vertexOf(cells, UINT32_MAX);
    auto cellAt = [&](int x, int y, int z) { return (static_cast<size_t>(z) * (ny - 1) + y) * (nx - 1) + x; };
    // Corner numbers are bit masks, 1 for x, 2 for y and 4 for z, so corner 5 is at x + 1, z + 1.
    // The two ends of an edge differ in one bit.
    static constexpr std::array<std::array<int, 2>, 12> kEdges = {
        {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
    const float step = cell * 0.5f;
    for (int z = 0; z < nz - 1; ++z)
        for (int y = 0; y < ny - 1; ++y)
            for (int x = 0; x < nx - 1; ++x) {
                float v[8];
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    v[c] = field[at(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1))];
                    inside += v[c] < 0;
                }
                if (inside == 0 || inside == 8) continue;
                Vector3 sum;
                int crossings = 0;
                for (const auto& e : kEdges) {
                    const float a = v[e[0]], b = v[e[1]];
                    if ((a < 0) == (b < 0)) continue;
                    // The signs differ, so a - b is not zero: a = -0.02 and b = 0.06 cross at t =
                    // 0.25.
                    const float t = a / (a - b);
                    const Vector3 pa{static_cast<float>(e[0] & 1), static_cast<float>((e[0] >> 1) & 1),
                                     static_cast<float>((e[0] >> 2) & 1)};
                    const Vector3 pb{static_cast<float>(e[1] & 1), static_cast<float>((e[1] >> 1) & 1),
                                     static_cast<float>((e[1] >> 2) & 1)};
                    sum += pa + (pb - pa) * t;
                    ++crossings;
                }
                // Corners of both signs are always joined by some crossed edge, so `crossings` is
                // at least 1.
                const Vector3 local = sum * (1.0f / static_cast<float>(crossings));
                const Vector3 p = point(x, y, z) + local * cell;
                // The index is read before the push, so it is the new vertex's own. Positions,
                // normals and materials grow together and share it.
                vertexOf[cellAt(x, y, z)] = static_cast<uint32_t>(mesh.positions.size());
                mesh.positions.push_back(p);
                const std::vector<uint16_t>& pieces = near[blockOf(x, y, z)];
                mesh.normals.push_back(sculpt.Normal(p, step, pieces));
                mesh.materials.push_back(sculpt.At(p, pieces).material);
            }

    // A quad across each crossed grid edge, joining the four cells round it, turned to face out.
    auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d, bool flip) {
        if (a == UINT32_MAX || b == UINT32_MAX || c == UINT32_MAX || d == UINT32_MAX) return;
        if (flip) std::swap(b, d);
        mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    };
    // Edges along x. y and z start at 1 because the four cells round the edge include y - 1 and z
    // - 1. The corners turn from y towards z, which faces +x, right when the inside end is at x;
    // otherwise the quad is flipped.
    for (int z = 1; z < nz - 1; ++z)
        for (int y = 1; y < ny - 1; ++y)
            for (int x = 0; x < nx - 1; ++x) {
                const bool in0 = field[at(x, y, z)] < 0, in1 = field[at(x + 1, y, z)] < 0;
                if (in0 == in1) continue;
                quad(vertexOf[cellAt(x, y - 1, z - 1)], vertexOf[cellAt(x, y, z - 1)],
                     vertexOf[cellAt(x, y, z)], vertexOf[cellAt(x, y - 1, z)], !in0);
            }
    // Edges along y: the corners turn from z towards x, so that the unflipped quad faces +y.
    for (int z = 1; z < nz - 1; ++z)
        for (int y = 0; y < ny - 1; ++y)
            for (int x = 1; x < nx - 1; ++x) {
                const bool in0 = field[at(x, y, z)] < 0, in1 = field[at(x, y + 1, z)] < 0;
                if (in0 == in1) continue;
                quad(vertexOf[cellAt(x - 1, y, z - 1)], vertexOf[cellAt(x - 1, y, z)],
                     vertexOf[cellAt(x, y, z)], vertexOf[cellAt(x, y, z - 1)], !in0);
            }
    for (int z = 0; z < nz - 1; ++z)
        for (int y = 1; y < ny - 1; ++y)
            for (int x = 1; x < nx - 1; ++x) {
                const bool in0 = field[at(x, y, z)] < 0, in1 = field[at(x, y, z + 1)] < 0;
                if (in0 == in1) continue;
                quad(vertexOf[cellAt(x - 1, y - 1, z)], vertexOf[cellAt(x, y - 1, z)],
                     vertexOf[cellAt(x, y, z)], vertexOf[cellAt(x - 1, y, z)], !in0);
            }
    return mesh;
}

}  // namespace dl::surface
