#pragma once
// Bodies sculpted in code as a signed distance field: capsules, cones with two radii and ellipsoids
// melted into one another by smooth unions, carved where they subtract, and roughened by a surface
// detail (ribs, wrinkles, fur clumps, wrappings). Negative inside. Each piece names its material,
// which the surface takes where that piece stands out of what came before it.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace dl::sdf {

enum class Detail : uint8_t {
    None,
    Ribs,      // ridges across the piece's axis, `frequency` a unit
    Wrinkles,  // a creased, knotty skin
    Fur,       // clumps standing out of the surface
    Wraps,     // bands wound round the axis, a little askew, their edges frayed
};

struct Piece {
    enum class Kind : uint8_t { Capsule, Ellipsoid };
    Kind kind = Kind::Capsule;
    Vector3 a, b;          // capsule ends; an ellipsoid's centre is a
    float ra = 0, rb = 0;  // radii at a and b (a cone when they differ)
    Vector3 radii;         // an ellipsoid's, along its own axes
    Quaternion turn;       // an ellipsoid's
    float blend = 0.05f;   // how far it melts into what is already there
    bool carve = false;    // cuts away instead of adding
    uint8_t material = 0;
    Detail detail = Detail::None;
    float depth = 0, frequency = 10;

    Piece& Rough(Detail d, float depth_, float frequency_) {
        detail = d, depth = depth_, frequency = frequency_;
        return *this;
    }
};

// A field value with the material of the nearest piece.
struct Sample {
    float distance;
    uint8_t material;
};

class Sculpt {
public:
    Piece& Capsule(Vector3 a, Vector3 b, float r, uint8_t material, float blend = 0.05f);
    Piece& Cone(Vector3 a, Vector3 b, float ra, float rb, uint8_t material, float blend = 0.05f);
    Piece& Ellipsoid(Vector3 centre, Vector3 radii, uint8_t material, float blend = 0.05f,
                     Vector3 euler = {});
    // A piece taken away, e.g. an eye socket or a mouth: the cut's wall takes its material.
    Piece& Carve(Piece p);
    // Every piece that adds made at least `least` thick: a grid cannot hold a thinner one, and it
    // would come out broken into beads.
    void Thicken(float least);

    Sample At(Vector3 p) const { return At(p, all_); }
    float Distance(Vector3 p) const { return At(p).distance; }
    // The outward direction, from the field's slope.
    Vector3 Normal(Vector3 p, float step) const { return Normal(p, step, all_); }

    // The same from only the pieces listed (in order), which must be every piece that can shape the
    // field where it is asked: see Near.
    Sample At(Vector3 p, const std::vector<uint16_t>& pieces) const;
    Vector3 Normal(Vector3 p, float step, const std::vector<uint16_t>& pieces) const;
    // The pieces that can shape the field anywhere within `radius` of `centre`, and the field at the
    // centre; none when the whole sphere is outside the body.
    void Near(Vector3 centre, float radius, std::vector<uint16_t>& out, float& distance) const;
    // A box holding every piece that adds, grown by `margin`.
    void Bounds(Vector3& lo, Vector3& hi, float margin) const;
    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    std::vector<Piece> pieces_;
    std::vector<uint16_t> all_;
};

// Smooth minimum: a and b melted together over k.
float SmoothMin(float a, float b, float k);
// Value noise in [-1, 1], smooth, repeating nowhere near a body's size.
float Noise(Vector3 p);

}  // namespace dl::sdf
