// Sculpted fields made into surfaces: the surface is closed, faces out, lies on the field and takes
// the materials of the pieces it is made of, through smooth unions and carving alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "art/Sdf.h"
#include "art/Surface.h"

namespace dl {
namespace {

// Edges used a different number of times one way round than the other: each is a hole. Where two
// sheets of surface pass through one grid cell an edge may be shared by four triangles, which
// still closes.
size_t OpenEdges(const surface::Mesh& m) {
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++edges[{m.indices[t + k], m.indices[t + (k + 1) % 3]}];
    size_t open = 0;
    for (const auto& [e, n] : edges) {
        auto back = edges.find({e.second, e.first});
        open += back == edges.end() || back->second != n;
    }
    return open;
}

// V - E + F of a mesh whose every edge is used once each way: 2 for one closed surface without a
// hole in it.
int Euler(const surface::Mesh& m) {
    std::set<std::pair<uint32_t, uint32_t>> edges;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = m.indices[t + k], b = m.indices[t + (k + 1) % 3];
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    std::set<uint32_t> used(m.indices.begin(), m.indices.end());
    return static_cast<int>(used.size()) - static_cast<int>(edges.size()) +
           static_cast<int>(m.indices.size() / 3);
}

// How many triangles face against the field's outward slope.
size_t Inward(const surface::Mesh& m) {
    size_t inward = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                      c = m.positions[m.indices[t + 2]];
        const Vector3 facet = Vector3::Cross(b - a, c - a);
        const Vector3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
        inward += Vector3::Dot(facet, n) <= 0;
    }
    return inward;
}

TEST(Surface, ASphereIsOneClosedOutwardSurfaceOnTheField) {
    sdf::Sculpt s;
    s.Ellipsoid({0.1f, 0.2f, 0.3f}, {0.5f, 0.5f, 0.5f}, 3);
    const float cell = 0.05f;
    const surface::Mesh m = surface::Extract(s, cell);
    ASSERT_GT(m.indices.size(), 300u);
    EXPECT_EQ(OpenEdges(m), 0u);
    EXPECT_EQ(Euler(m), 2);
    EXPECT_EQ(Inward(m), 0u);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const Vector3 radial = m.positions[i] - Vector3{0.1f, 0.2f, 0.3f};
        EXPECT_NEAR(radial.magnitude(), 0.5f, cell * 0.3f);
        EXPECT_GT(Vector3::Dot(m.normals[i], radial.normalized()), 0.98f);
        EXPECT_EQ(m.materials[i], 3);
    }
}

TEST(Surface, SmoothUnionsCarvesAndDetailLeaveNoHole) {
    struct Case {
        const char* what;
        void (*sculpt)(sdf::Sculpt&);
    };
    const Case kCases[] = {
        {"a limb melted into a body",
         [](sdf::Sculpt& s) {
             s.Ellipsoid({0, 0, 0}, {0.3f, 0.45f, 0.25f}, 0);
             s.Cone({0.2f, 0.3f, 0}, {0.7f, -0.2f, 0.1f}, 0.08f, 0.04f, 1, 0.1f);
         }},
        {"a socket cut into a skull",
         [](sdf::Sculpt& s) {
             s.Ellipsoid({0, 0, 0}, {0.3f, 0.3f, 0.35f}, 0);
             sdf::Piece cut;
             cut.kind = sdf::Piece::Kind::Ellipsoid;
             cut.a = {0.12f, 0.05f, 0.3f}, cut.radii = {0.09f, 0.08f, 0.1f}, cut.material = 2,
             cut.blend = 0.02f;
             s.Carve(cut);
         }},
        {"ribs, wrinkles, fur and wrappings",
         [](sdf::Sculpt& s) {
             using D = sdf::Detail;
             const D kinds[] = {D::Ribs, D::Wrinkles, D::Fur, D::Wraps};
             for (int i = 0; i < 4; ++i) {
                 const float x = 0.5f * static_cast<float>(i);
                 sdf::Piece& p = s.Capsule({x, 0, 0}, {x, 0.8f, 0}, 0.15f, static_cast<uint8_t>(i), 0);
                 p.detail = kinds[i], p.depth = 0.02f, p.frequency = 12;
             }
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        sdf::Sculpt s;
        c.sculpt(s);
        const surface::Mesh m = surface::Extract(s, 0.025f);
        ASSERT_GT(m.indices.size(), 300u);
        EXPECT_EQ(OpenEdges(m), 0u);
        EXPECT_LT(Inward(m), m.indices.size() / 3 / 200 + 1);
    }
}

TEST(Surface, EachPartOfTheSurfaceTakesTheMaterialOfItsPiece) {
    sdf::Sculpt s;
    s.Ellipsoid({0, 0, 0}, {0.3f, 0.3f, 0.3f}, 1);
    s.Capsule({0, 0, 0}, {0, 1, 0}, 0.05f, 4, 0.05f);
    sdf::Piece mouth;
    mouth.a = {0, 0, 0.35f}, mouth.b = {0, 0, 0.2f}, mouth.ra = mouth.rb = 0.08f, mouth.material = 6;
    s.Carve(mouth);
    EXPECT_EQ(s.At({0.3f, 0, 0}).material, 1);
    EXPECT_EQ(s.At({0, 0.8f, 0.05f}).material, 4);
    EXPECT_GT(s.Distance({0, 0, 0.28f}), 0) << "the mouth is cut away";
    EXPECT_EQ(s.At({0, 0.0f, 0.2f - 0.08f}).material, 6) << "the cut's wall is the cut's";
}

}  // namespace
}  // namespace dl
