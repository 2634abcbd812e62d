#pragma once
// Column-major 4x4 matrices for the renderer, in the layout GL expects.
#include <cmath>

#include "engine/Math.h"

namespace dl::sdl {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
                r.at(row, c) = s;
            }
        return r;
    }
    Vector3 TransformPoint(Vector3 p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }
    Vector3 column(int c) const { return {at(0, c), at(1, c), at(2, c)}; }

    // Translation * rotation * scale, as a transform places its children.
    static Mat4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Mat4 r;
        Vector3 x = q * Vector3{1, 0, 0}, y = q * Vector3{0, 1, 0}, z = q * Vector3{0, 0, 1};
        r.at(0, 0) = x.x * s.x, r.at(1, 0) = x.y * s.x, r.at(2, 0) = x.z * s.x;
        r.at(0, 1) = y.x * s.y, r.at(1, 1) = y.y * s.y, r.at(2, 1) = y.z * s.y;
        r.at(0, 2) = z.x * s.z, r.at(1, 2) = z.y * s.z, r.at(2, 2) = z.z * s.z;
        r.at(0, 3) = t.x, r.at(1, 3) = t.y, r.at(2, 3) = t.z;
        return r;
    }
    // The world seen from a camera at pos looking along its +z. GL looks along -z, so the forward
    // axis flips: that mirror is why the renderer treats clockwise triangles as front faces.
    static Mat4 View(Vector3 pos, Quaternion q) {
        Vector3 x = q * Vector3{1, 0, 0}, y = q * Vector3{0, 1, 0}, z = q * Vector3{0, 0, 1};
        Mat4 r;
        auto row = [&](int i, Vector3 a, float sign) {
            r.at(i, 0) = a.x * sign, r.at(i, 1) = a.y * sign, r.at(i, 2) = a.z * sign;
            r.at(i, 3) = -Vector3::Dot(a, pos) * sign;
        };
        row(0, x, 1);
        row(1, y, 1);
        row(2, z, -1);
        return r;
    }
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
        Mat4 r;
        float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
        r.at(0, 0) = f / aspect;
        r.at(1, 1) = f;
        r.at(2, 2) = (farZ + nearZ) / (nearZ - farZ);
        r.at(2, 3) = 2 * farZ * nearZ / (nearZ - farZ);
        r.at(3, 2) = -1;
        r.at(3, 3) = 0;
        return r;
    }
    // Pixels with the origin at the top-left, as the UI is laid out on screen.
    static Mat4 OrthoPixels(float w, float h) {
        Mat4 r;
        r.at(0, 0) = 2 / w;
        r.at(1, 1) = -2 / h;
        r.at(2, 2) = -1;
        r.at(0, 3) = -1;
        r.at(1, 3) = 1;
        return r;
    }
};

}  // namespace dl::sdl
