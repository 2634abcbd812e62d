/*
 * Works out the distance and material of a sculpted body at a point by folding its pieces, in the
 * order they were added, into one running value. The add methods fill `pieces_` and, beside it,
 * `all_`, the index list that whole-body queries use. Normal samples At on both sides of a point,
 * and Near picks the pieces that matter round a centre, so that later calls can pass over the
 * rest. Order is part of the shape: a cut takes away only from pieces added before it.
 */
#include "art/Sdf.h"

#include <algorithm>
#include <cmath>

namespace dl::sdf {

namespace {

// Gives each lattice point a repeatable value from about -1 to 1: the low 24 bits over 8388607 run
// from 0 to about 2, less one. The unsigned casts let negative coordinates wrap.
float Hash(int x, int y, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 static_cast<uint32_t>(z) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0x7fffff) - 1;
}

// The slope is zero at 0 and at 1, so the noise passes from cell to cell without a crease.
float Fade(float t) {
    return t * t * (3 - 2 * t);
}

// Distance to a cone with rounded ends from a (radius ra) to b (radius rb), and how far along it.
float RoundCone(Vector3 p, Vector3 a, Vector3 b, float ra, float rb, float& along) {
    const Vector3 ab = b - a, ap = p - a;
    // If both ends coincide, the floor keeps the division finite; t is then 0 and the shape a
    // sphere of radius ra.
    const float len2 = std::max(Vector3::Dot(ab, ab), 1e-8f);
    const float t = std::clamp(Vector3::Dot(ap, ab) / len2, 0.0f, 1.0f);
    along = t * std::sqrt(len2);
    const Vector3 d = ap - ab * t;
    return d.magnitude() - (ra + (rb - ra) * t);
}

// The result is added to the distance, so a negative value raises the surface. For ribs, |sin|
// repeats every 1 / frequency: frequency 10 at along 0.05 gives 1, hence -0.5 * depth, a crest.
float Displace(const Piece& s, Vector3 p, float along) {
    switch (s.detail) {
        case Detail::None:
            return 0;
        case Detail::Ribs:
            return s.depth * (0.5f - std::fabs(std::sin(along * s.frequency * Mathf::PI)));
        case Detail::Wrinkles:
            return s.depth *
                   (std::fabs(Noise(p * s.frequency)) * 2 - 0.6f + 0.4f * Noise(p * s.frequency * 2.7f));
        case Detail::Fur: {
            const float n = Noise(p * s.frequency);
            return -s.depth * std::max(n, 0.0f) * (1 + 0.5f * Noise(p * s.frequency * 3.1f));
        }
        case Detail::Wraps: {
            const float band = std::sin((along + 0.25f * p.x + 0.15f * p.z) * s.frequency * Mathf::PI);
            return s.depth * (std::fabs(band) * -1 + 0.3f * Noise(p * s.frequency * 1.7f));
        }
    }
    return 0;
}

// The piece's own shape before its detail, and where along it `p` lies.
float ShapeDistance(const Piece& s, Vector3 p, float& along) {
    float d;
    if (s.kind == Piece::Kind::Capsule) {
        d = RoundCone(p, s.a, s.b, s.ra, s.rb, along);
    } else {
        // Scaled-sphere bound: exact on the axes, close enough elsewhere for bodies.
        const Quaternion back = {-s.turn.x, -s.turn.y, -s.turn.z, s.turn.w};
        const Vector3 q = back * (p - s.a);
        const Vector3 k0{q.x / s.radii.x, q.y / s.radii.y, q.z / s.radii.z};
        const Vector3 k1{q.x / (s.radii.x * s.radii.x), q.y / (s.radii.y * s.radii.y),
                         q.z / (s.radii.z * s.radii.z)};
        const float m0 = k0.magnitude(), m1 = std::max(k1.magnitude(), 1e-6f);
        // With radii (2, 1, 1) and q (4, 0, 0), m0 is 2 and m1 is 1, so d is 2, the true gap.
        d = m0 * (m0 - 1) / m1;
        along = q.y;
    }
    return d;
}

float PieceDistance(const Piece& s, Vector3 p) {
    float along = 0;
    const float d = ShapeDistance(s, p, along);
    return d + Displace(s, p, along);
}

}  // namespace

float SmoothMin(float a, float b, float k) {
    if (k <= 0) return std::min(a, b);
    const float h = std::max(k - std::fabs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

float Noise(Vector3 p) {
    // A bare cast would round towards zero; floor puts -0.3 in cell -1 with fraction 0.7.
    const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy), z = static_cast<int>(fz);
    const float u = Fade(p.x - fx), v = Fade(p.y - fy), w = Fade(p.z - fz);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float x00 = lerp(Hash(x, y, z), Hash(x + 1, y, z), u),
                x10 = lerp(Hash(x, y + 1, z), Hash(x + 1, y + 1, z), u);
    const float x01 = lerp(Hash(x, y, z + 1), Hash(x + 1, y, z + 1), u);
    const float x11 = lerp(Hash(x, y + 1, z + 1), Hash(x + 1, y + 1, z + 1), u);
    return lerp(lerp(x00, x10, v), lerp(x01, x11, v), w);
}

Piece& Sculpt::Capsule(Vector3 a, Vector3 b, float r, uint8_t material, float blend) {
    return Cone(a, b, r, r, material, blend);
}

// The returned reference points into `pieces_`, so finish with it before adding another piece,
// which may move the storage. Indices are 16 bits wide, which limits a body to 65536 pieces.
Piece& Sculpt::Cone(Vector3 a, Vector3 b, float ra, float rb, uint8_t material, float blend) {
    Piece p;
    p.a = a, p.b = b, p.ra = ra, p.rb = rb, p.material = material, p.blend = blend;
    all_.push_back(static_cast<uint16_t>(pieces_.size()));
    pieces_.push_back(p);
    return pieces_.back();
}

Piece& Sculpt::Ellipsoid(Vector3 centre, Vector3 radii, uint8_t material, float blend, Vector3 euler) {
    Piece p;
    p.kind = Piece::Kind::Ellipsoid;
    p.a = centre, p.radii = radii, p.material = material, p.blend = blend, p.turn = Quaternion::Euler(euler);
    all_.push_back(static_cast<uint16_t>(pieces_.size()));
    pieces_.push_back(p);
    return pieces_.back();
}

Piece& Sculpt::Carve(Piece p) {
    p.carve = true;
    all_.push_back(static_cast<uint16_t>(pieces_.size()));
    pieces_.push_back(p);
    return pieces_.back();
}

void Sculpt::Thicken(float least) {
    for (Piece& p : pieces_) {
        if (p.carve) continue;
        p.ra = std::max(p.ra, least), p.rb = std::max(p.rb, least);
        if (p.kind == Piece::Kind::Ellipsoid)
            p.radii = {std::max(p.radii.x, least), std::max(p.radii.y, least), std::max(p.radii.z, least)};
    }
}

Sample Sculpt::At(Vector3 p, const std::vector<uint16_t>& pieces) const {
    Sample s{1e9f, 0};
    for (uint16_t i : pieces) {
        const Piece& piece = pieces_[i];
        float along = 0;
        float d = ShapeDistance(piece, p, along);
        // A piece that stays clear of the surface so far, by more than its detail and its melt,
        // changes nothing: its detail is not worked out.
        if (!piece.carve && d - std::fabs(piece.depth) > s.distance + piece.blend) continue;
        d += Displace(piece, p, along);
        if (piece.carve) {
            // Smooth subtraction; the fresh wall is the cut's.
            const float h =
                std::clamp(0.5f - 0.5f * (s.distance + d) / std::max(piece.blend, 1e-4f), 0.0f, 1.0f);
            // A smooth maximum of the body and the cut turned inside out: body -0.2 and cut -0.1
            // with hardly any blend give h = 1 and a result of 0.1, now outside.
            const float cut = s.distance + (-d - s.distance) * h + piece.blend * h * (1 - h);
            if (-d > s.distance - piece.blend * 0.5f) s.material = piece.material;
            s.distance = cut;
            continue;
        }
        // What stands out of the surface so far is this piece's: inside the rest, it is not.
        if (d < s.distance) s.material = piece.material;
        // This must follow the material test: the melted distance is never above d, so d could no
        // longer come out smaller.
        s.distance = SmoothMin(s.distance, d, piece.blend);
    }
    return s;
}

// Central differences along the three axes. Dividing by 2 * step is left out because the result is
// normalised. The listed pieces must cover points up to `step` away from p.
Vector3 Sculpt::Normal(Vector3 p, float step, const std::vector<uint16_t>& pieces) const {
    auto d = [&](Vector3 q) { return At(q, pieces).distance; };
    const float dx = d(p + Vector3{step, 0, 0}) - d(p - Vector3{step, 0, 0});
    const float dy = d(p + Vector3{0, step, 0}) - d(p - Vector3{0, step, 0});
    const float dz = d(p + Vector3{0, 0, step}) - d(p - Vector3{0, 0, step});
    return Vector3{dx, dy, dz}.normalized();
}

void Sculpt::Near(Vector3 centre, float radius, std::vector<uint16_t>& out, float& distance) const {
    out.clear();
    // Each piece's field changes no faster than the distance (its detail aside), so one whose value
    // at the centre, less the radius, stays above the nearest one's plus the radius and its melt
    // cannot reach into the sphere.
    float nearest = 1e9f;
    for (const Piece& p : pieces_)
        if (!p.carve)
            nearest = std::min(nearest, PieceDistance(p, centre) - std::fabs(p.depth) - p.blend * 0.25f);
    // Nearest 0.8 against radius 0.5 leaves `out` empty and hands back 0.8. Cuts have no part in
    // `nearest`, since they only remove.
    if (nearest > radius) {
        distance = nearest;
        return;
    }
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        const float d = PieceDistance(p, centre) - std::fabs(p.depth);
        // With nearest 0.1, radius 0.5 and blend 0.05, an added piece is kept up to 0.1 + 2 * 0.5
        // + 0.05 = 1.15. Indices go in ascending, which keeps the order At depends on.
        if (p.carve ? d - radius < p.blend : d - radius <= nearest + radius + p.blend)
            out.push_back(static_cast<uint16_t>(i));
    }
    distance = At(centre, out).distance;
}

void Sculpt::Bounds(Vector3& lo, Vector3& hi, float margin) const {
    lo = {1e9f, 1e9f, 1e9f}, hi = {-1e9f, -1e9f, -1e9f};
    auto grow = [&](Vector3 c, float r) {
        lo = {std::min(lo.x, c.x - r), std::min(lo.y, c.y - r), std::min(lo.z, c.z - r)};
        hi = {std::max(hi.x, c.x + r), std::max(hi.y, c.y + r), std::max(hi.z, c.z + r)};
    };
    for (const Piece& p : pieces_) {
        if (p.carve) continue;
        const float extra = std::fabs(p.depth) + margin;
        if (p.kind == Piece::Kind::Capsule) {
            grow(p.a, p.ra + extra);
            grow(p.b, p.rb + extra);
        } else {
            // The largest radius serves for all axes, so the box holds however the ellipsoid is
            // turned.
            grow(p.a, std::max({p.radii.x, p.radii.y, p.radii.z}) + extra);
        }
    }
}

}  // namespace dl::sdf
