/*
 * Generates the vertices, unit normals and indexed triangles of the shapes from formulas. Build
 * picks a formula that gives a point and a normal for (u, v), Surface samples it on a grid, and
 * Disc closes the flat ends of cylinders and cones. Both go through Tri, which settles the winding
 * from the normals, so a formula may run u and v in either direction as long as its normals point
 * outwards.
 */
#include "platform/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace dl::sdl {

namespace {

constexpr float kPi = Mathf::PI;

struct Builder {
    ShapeMesh& m;

    // Accepts a normal of any length but zero. The returned index has 16 bits, so one mesh can
    // address at most 65536 vertices.
    uint16_t Add(Vector3 p, Vector3 n) {
        n = n.normalized();
        m.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z});
        return static_cast<uint16_t>(m.vertices.size() - 1);
    }
    // Orders each triangle so that it faces the way its normals point.
    void Tri(uint16_t a, uint16_t b, uint16_t c) {
        const auto& A = m.vertices[a];
        const auto& B = m.vertices[b];
        const auto& C = m.vertices[c];
        Vector3 e1{B.px - A.px, B.py - A.py, B.pz - A.pz}, e2{C.px - A.px, C.py - A.py, C.pz - A.pz};
        Vector3 n{A.nx + B.nx + C.nx, A.ny + B.ny + C.ny, A.nz + B.nz + C.nz};
        // The summed normals stand for the outward side. On the quad, e1 runs along +x and e2
        // along x and y, so their cross product points to +z against normals of -z, and b and c
        // change places.
        if (Vector3::Dot(Vector3::Cross(e1, e2), n) < 0) std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    }
    void QuadFace(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // A grid over (u, v) in 0..1 x 0..1 with the point and its normal given by f.
    void Surface(int nu, int nv, const std::function<void(float, float, Vector3&, Vector3&)>& f) {
        // Indices start after what the mesh already holds, so several surfaces and discs can share
        // it. A grid has (nu + 1) * (nv + 1) vertices: a sphere of 24 segments has 16 rows of
        // faces and 25 * 17 = 425 vertices. Round shapes repeat their first column at u = 1 to
        // close the seam.
        auto base = static_cast<uint16_t>(m.vertices.size());
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i) {
                Vector3 p, n;
                f(static_cast<float>(i) / nu, static_cast<float>(j) / nv, p, n);
                Add(p, n);
            }
        auto at = [&](int i, int j) { return static_cast<uint16_t>(base + j * (nu + 1) + i); };
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) QuadFace(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    }
    // A flat disc at height y facing up (+1) or down (-1).
    void Disc(float y, float r, float facing, int segments) {
        // The disc has its own rim vertices instead of sharing those of the side wall: their
        // normals point straight up or down, which keeps the edge sharp under lighting.
        uint16_t c = Add({0, y, 0}, {0, facing, 0});
        uint16_t prev = 0;
        for (int i = 0; i <= segments; ++i) {
            float a = 2 * kPi * i / segments;
            uint16_t v = Add({r * std::cos(a), y, r * std::sin(a)}, {0, facing, 0});
            // A triangle needs two rim points, so the first pass just records one. The last point
            // falls on the first again and closes the fan.
            if (i > 0) Tri(c, prev, v);
            prev = v;
        }
    }
};

}  // namespace

ShapeMesh ShapeMesh::Box(int sx, int sy, int sz) {
    ShapeMesh m;
    Builder b{m};
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const int cuts[3] = {sx, sy, sz};
    for (int k = 0; k < 3; ++k)
        for (float side : {1.0f, -1.0f}) {
            const Vector3 n = axes[k] * side;
            // The two other axes in cyclic order: for k = 0 the face spans y and z and is cut sy
            // by sz, for k = 1 it spans z and x.
            const int iu = (k + 1) % 3, iv = (k + 2) % 3;
            const Vector3 u = axes[iu], v = axes[iv];
            b.Surface(cuts[iu], cuts[iv], [&](float a, float c, Vector3& p, Vector3& normal) {
                // Half a unit out along the normal, then -0.5 to +0.5 along both face axes. Faces
                // share no vertices, so an uncut box has 24.
                p = n * 0.5f + u * (a - 0.5f) + v * (c - 0.5f);
                normal = n;
            });
        }
    return m;
}

ShapeMesh ShapeMesh::Build(Shape s, int segments) {
    ShapeMesh m;
    Builder b{m};
    // Six is the least that leaves the divided counts below usable: the sphere then gets 4 rows,
    // the capsule 4 and the torus 3.
    const int seg = std::max(segments, 6);
    switch (s) {
        case Shape::Box:
            return Box(1, 1, 1);
        case Shape::Sphere:
            b.Surface(seg, seg * 2 / 3, [](float u, float v, Vector3& p, Vector3& n) {
                // v runs from the lower pole at -90 degrees to the upper one at +90.
                float th = 2 * kPi * u, ph = kPi * (v - 0.5f);
                n = {std::cos(ph) * std::cos(th), std::sin(ph), std::cos(ph) * std::sin(th)};
                p = n * 0.5f;
            });
            break;
        case Shape::Cylinder:
            b.Surface(seg, 1, [](float u, float v, Vector3& p, Vector3& n) {
                float th = 2 * kPi * u;
                n = {std::cos(th), 0, std::sin(th)};
                p = {0.5f * n.x, v - 0.5f, 0.5f * n.z};
            });
            b.Disc(0.5f, 0.5f, 1, seg);
            b.Disc(-0.5f, 0.5f, -1, seg);
            break;
        case Shape::Capsule:
            // A pill of radius 0.5 and length 2, squeezed to unit height: the normals are those of
            // the squeezed surface, so the object's scale straightens them out again.
            b.Surface(seg, seg * 3 / 4, [](float u, float v, Vector3& p, Vector3& n) {
                // v is split into the lower cap (below 0.45), the straight wall and the upper cap
                // (above 0.55). At v = 0 the angle is -90 degrees and cy is -0.5, so the full pill
                // reaches y = -1 and the squeezed one -0.5.
                float th = 2 * kPi * u;
                float ph, cy;
                if (v < 0.45f) {
                    ph = kPi * 0.5f * (v / 0.45f - 1);
                    cy = -0.5f;
                } else if (v > 0.55f) {
                    ph = kPi * 0.5f * ((v - 0.55f) / 0.45f);
                    cy = 0.5f;
                } else {
                    ph = 0;
                    cy = (v - 0.5f) * 10;  // -0.5 .. 0.5 over the straight middle
                }
                Vector3 dir{std::cos(ph) * std::cos(th), std::sin(ph), std::cos(ph) * std::sin(th)};
                Vector3 full = Vector3{0, cy, 0} + dir * 0.5f;  // -1 .. 1 tall
                p = {full.x, full.y * 0.5f, full.z};
                // Halving the heights calls for doubling the normal's y, the inverse of the scale;
                // Add brings it back to unit length.
                n = {dir.x, dir.y * 2, dir.z};
            });
            break;
        case Shape::Cone:
            b.Surface(seg, 1, [](float u, float v, Vector3& p, Vector3& n) {
                float th = 2 * kPi * u;
                float r = 0.5f * (1 - v);
                // The side climbs by 1 while the radius shrinks by 0.5, so its slope is (-0.5, 1)
                // and (1, 0.5) is at right angles to it. The points of the top row coincide at the
                // tip but keep their own normals.
                n = {std::cos(th), 0.5f, std::sin(th)};
                p = {r * std::cos(th), v - 0.5f, r * std::sin(th)};
            });
            b.Disc(-0.5f, 0.5f, -1, seg);
            break;
        case Shape::Quad:
            b.Surface(4, 4, [](float u, float v, Vector3& p, Vector3& n) {
                p = {u - 0.5f, v - 0.5f, 0};
                n = {0, 0, -1};
            });
            break;
        case Shape::Torus:
            b.Surface(seg, seg / 2, [](float u, float v, Vector3& p, Vector3& n) {
                // Ring and tube radius add up to 0.5, the outer edge of the unit box; the hole has
                // a radius of 0.2.
                constexpr float kRing = 0.35f, kTube = 0.15f;
                float th = 2 * kPi * u, ph = 2 * kPi * v;
                Vector3 out{std::cos(th), 0, std::sin(th)};
                n = out * std::cos(ph) + Vector3{0, std::sin(ph), 0};
                p = out * kRing + n * kTube;
            });
            break;
    }
    return m;
}

}  // namespace dl::sdl
