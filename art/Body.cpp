/*
 * Turns a sculpted field into a skinned, coloured mesh. Build runs the recipe, extracts the
 * surface at the spacing of the wanted level and has Skin fill the vertices, with no bones yet, so
 * each vertex hangs wholly on bone 0. Bind then rewrites only the weights, through Weigh, once the
 * body's bones are set.
 */
#include "art/Body.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dl::art {

namespace {

// How far past a bone's thickness its pull falls to an eighth.
constexpr float kReach = 0.05f;

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// Zero anywhere inside the bone's thickness. A segment of almost no length counts as the point a,
// which avoids dividing by zero.
float SegmentDistance(Vector3 p, const BoneShape& b) {
    const Vector3 ab = b.b - b.a;
    const float len2 = Vector3::Dot(ab, ab);
    const float t = len2 > 1e-8f ? std::clamp(Vector3::Dot(p - b.a, ab) / len2, 0.0f, 1.0f) : 0;
    return std::max((p - (b.a + ab * t)).magnitude() - b.radius, 0.0f);
}

}  // namespace

void Weigh(const std::vector<BoneShape>& bones, Vector3 p, uint8_t (&bone)[4], uint8_t (&weight)[4]) {
    // Each bone's pull, from the nearest of its segments.
    std::array<float, SkinnedMesh::kMaxBones> pull{};
    for (size_t i = 0; i < bones.size(); ++i) {
        const size_t b = bones[i].bone >= 0 ? static_cast<size_t>(bones[i].bone) : i;
        if (b >= pull.size()) continue;
        const float d = SegmentDistance(p, bones[i]);
        // The added square keeps the division finite at distance 0. At d = 0.05 the sum is twice
        // as large, and its cube eight times.
        const float s = d * d + kReach * kReach;
        // The maximum, not the sum, so a bone with two segments pulls no harder where they meet.
        pull[b] = std::max(pull[b], 1 / (s * s * s));
    }
    std::array<std::pair<float, int>, 4> best{};
    for (auto& b : best) b = {0.0f, 0};
    for (size_t i = 0; i < pull.size(); ++i) {
        const float w = pull[i];
        // A pull of zero never gets in, so unused places keep bone 0 with no weight.
        if (w <= best[3].first) continue;
        best[3] = {w, static_cast<int>(i)};
        std::sort(best.begin(), best.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    }
    float total = 0;
    for (const auto& b : best) total += b.first;
    int left = 255;
    for (int i = 0; i < 4; ++i) {
        bone[i] = static_cast<uint8_t>(best[static_cast<size_t>(i)].second);
        // The last place takes what is left, so the bytes sum to 255 despite rounding. Two equal
        // pulls round to 128 each, and the second is cut to the 127 remaining.
        const int w = i == 3 ? left
                      : total > 0
                          ? static_cast<int>(std::lround(255 * best[static_cast<size_t>(i)].first / total))
                          : (i == 0 ? 255 : 0);
        weight[i] = static_cast<uint8_t>(std::clamp(w, 0, left));
        left -= weight[i];
    }
}

SkinMesh Skin(const surface::Mesh& mesh, const std::vector<Material>& materials,
              const std::vector<BoneShape>& bones) {
    SkinMesh out;
    out.vertices.resize(mesh.positions.size());
    // Normals and materials are read by the same index, so they must be as long as the positions.
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        SkinVertex& v = out.vertices[i];
        const Vector3 p = mesh.positions[i], n = mesh.normals[i];
        v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
        v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
        Weigh(bones, p, v.bone, v.weight);
        const Material& m = materials.empty()
                                ? Material{}
                                : materials[std::min<size_t>(mesh.materials[i], materials.size() - 1)];
        // Mottling at two sizes, and the creases darker: what a texture would give, at the vertices.
        const float grain = m.grain * (0.7f * sdf::Noise(p * (1 / m.grainSize)) +
                                       0.3f * sdf::Noise(p * (3.7f / m.grainSize)));
        const float k = 1 + grain;
        v.color[0] = Byte(m.color.r * k), v.color[1] = Byte(m.color.g * k), v.color[2] = Byte(m.color.b * k);
        v.color[3] = Byte(m.gloss);
        v.glow = Byte(m.glow);
        v.pad[0] = v.pad[1] = v.pad[2] = 0;
    }
    out.indices = mesh.indices;
    return out;
}

namespace {
// Atomic, so builds on several threads are all counted.
std::atomic<int> g_made{0};
}  // namespace

int Body::made() {
    return g_made.load();
}

SkinMesh Body::Build(int level) const {
    ++g_made;
    sdf::Sculpt sculpt;
    recipe_(sculpt);
    const float cell =
        cells_.empty() ? 0.04f : cells_[static_cast<size_t>(std::clamp(level, 0, levels() - 1))];
    // Scaled with the grid, 0.018 for a cell of 0.04, and applied before the surface is extracted.
    sculpt.Thicken(cell * 0.45f);
    return Skin(surface::Extract(sculpt, cell), materials_, {});
}

void Body::Bind(SkinMesh& mesh) const {
    for (SkinVertex& v : mesh.vertices)
        Weigh(bones, {v.position[0], v.position[1], v.position[2]}, v.bone, v.weight);
}

}  // namespace dl::art
