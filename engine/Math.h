#pragma once
// Vectors, quaternions, colours and the interpolation helpers the game relies on.
#include <bit>
#include <cmath>
#include <cstdint>

namespace dl {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float k) const { return {x * k, y * k}; }
    bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-6f ? *this * (1.0f / m) : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
};

// Rotation as a unit quaternion. Euler angles are in degrees and applied roll (z), then pitch (x),
// then yaw (y), so that yaw 180 turns an object to face back down the corridor.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {}; }
    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // Inline: callers mostly turn about a named axis, which is then told apart as the code is built.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const int named = NamedAxis(axis);
        return named >= 0 ? AboutAxis(degrees, named) : AboutAnyAxis(degrees, axis);
    }
    // Looks along forward with up as the upright hint; forward is +z for the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
    // Euler angles in degrees, each in 0..360.
    Vector3 eulerAngles() const;
    // eulerAngles().z to the last bit, without the pitch's arcsine and the yaw's arctangent.
    float eulerZ() const;
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    bool operator==(const Quaternion&) const = default;

private:
    // 0, 1 or 2 for the unit x, y or z axis to the bit (a signed zero makes another axis), else -1.
    static int NamedAxis(Vector3 a) {
        constexpr uint32_t kOne = 0x3f800000;
        const uint32_t x = std::bit_cast<uint32_t>(a.x), y = std::bit_cast<uint32_t>(a.y),
                       z = std::bit_cast<uint32_t>(a.z);
        if (x == kOne && y == 0 && z == 0) return 0;
        if (x == 0 && y == kOne && z == 0) return 1;
        if (x == 0 && y == 0 && z == kOne) return 2;
        return -1;
    }
    static Quaternion AboutAxis(float degrees, int axis);
    static Quaternion AboutAnyAxis(float degrees, Vector3 axis);
};

struct Color32;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    Color32 to32() const;
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
    Color toFloat() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// t - floor(t / length) * length, clamped into 0..length.
float Repeat(float t, float length);
// The shorter way round: b - a reduced into 0..360, less 360 when over 180.
float LerpAngle(float a, float b, float t);
// Nearest integer; halves go to the even neighbour (0.5 -> 0, 1.5 -> 2).
float Round(float v);
int RoundToInt(float v);
// -1, 0 or +1.
inline float Sign3(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + Sign3(target - cur) * maxDelta;
}
}  // namespace Mathf

// AngleAxis about a unit axis, whose normalising is exact: the same floats without the square root
// and the division. The zeros are products, as there, so that they carry the sine's sign. Most
// Euler turns leave two angles at zero, whose sine (of the same sign) and cosine are exact. Inline,
// so a caller that stores the turn puts it together in registers rather than through memory,
// which stalls the read that follows.
inline Quaternion Quaternion::AboutAxis(float degrees, int axis) {
    const float h = degrees * Mathf::Deg2Rad * 0.5f;
    const bool none = h == 0;
    const float s = none ? h : std::sin(h), c = none ? 1.0f : std::cos(h), zero = 0.0f * s;
    return {axis == 0 ? s : zero, axis == 1 ? s : zero, axis == 2 ? s : zero, c};
}

Vector3 Lerp(Vector3 a, Vector3 b, float t);
Color Lerp(Color a, Color b, float t);
// Hue, saturation and value in 0..1 (hue covers the whole circle); opaque result.
Color HSVToRGB(float h, float s, float v);

}  // namespace dl
