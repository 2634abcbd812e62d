/*
 * Converts rotations between axis and angle, Euler angles, directions and quaternions, and holds
 * the rounding, wrapping and colour helpers. Euler() and eulerAngles() share one turn order, so a
 * change to one needs the same change in the other. RoundToInt() goes through Round(), and
 * LerpAngle() and HSVToRGB() both lean on Repeat(), whose result can equal its length.
 */
#include "engine/Math.h"

#include <math.h>

namespace dl {

Quaternion Quaternion::AboutAnyAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    Quaternion qx = AboutAxis(pitch, 0);
    Quaternion qy = AboutAxis(yaw, 1);
    Quaternion qz = AboutAxis(roll, 2);
    return qy * qx * qz;
}

static float Wrap360(float deg) {
    // An angle from atan2 or asin is within a turn, where fmod gives it back unchanged, signed zero
    // included: no call for it.
    float r = std::fabs(deg) < 360.0f ? deg : std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle such as -0.000001 plus 360 rounds to exactly 360 in a float; this
    // brings it to 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of yaw * pitch * roll.
    float m02 = 2 * (x * z + w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    float m12 = 2 * (y * z - w * x);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m00 = 1 - 2 * (y * y + z * z);
    float m20 = 2 * (x * z - w * y);
    // Rounding can carry the entry just past 1, where asin gives NaN.
    float sp = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float pitch = std::asin(sp);
    float yaw, roll;
    if (std::fabs(sp) < 0.99999f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Pitched straight up or down, yaw and roll turn about the same line and cannot be told
        // apart, so yaw takes the whole turn: pitch 90, yaw 50, roll 20 reads back as yaw 30, roll
        // 0.
        yaw = std::atan2(-m20, m00);
        roll = 0;
    }
    return {Wrap360(pitch * Mathf::Rad2Deg), Wrap360(yaw * Mathf::Rad2Deg), Wrap360(roll * Mathf::Rad2Deg)};
}

float Quaternion::eulerZ() const {
    const float m12 = 2 * (y * z - w * x);
    const float sp = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float roll = 0;
    // The threshold and the terms must stay the same as in eulerAngles(), or the two stop agreeing
    // to the last bit.
    if (std::fabs(sp) < 0.99999f) roll = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    return Wrap360(roll * Mathf::Rad2Deg);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    // normalized() gives length 1 or 0, so 0.5 only tells a usable direction from a zero one.
    if (f.magnitude() < 0.5f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // An up parallel to forward leaves no sideways direction; the z axis stands in for it.
    if (r.magnitude() < 0.5f) r = Vector3::Cross({0, 0, 1}, f).normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component that is large enough there. A half turn about
    // y has trace -1 and takes the m11 branch: s = 4, y = 1, w = 0.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Color32 Color::to32() const {
    // Clamping comes first so the rounded value fits a byte: 0.5 becomes 127.5, then 128.
    auto ch = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
    return {ch(r), ch(g), ch(b), ch(a)};
}

namespace Mathf {
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference -340 becomes 20, so halfway is 360: the result is not wrapped.
    float d = Repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + d * Clamp01(t);
}

float Round(float v) {
    // Halves to even whatever the rounding mode, without asking for the mode.
    return ::roundevenf(v);
}

int RoundToInt(float v) {
    // The cast needs a value within int's range.
    return static_cast<int>(Round(v));
}
}  // namespace Mathf

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}

Color Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color HSVToRGB(float h, float s, float v) {
    if (s <= 0) return {v, v, v, 1};
    float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
    // A hue just below 0 can wrap to exactly 1; without this it would fall to the default case and
    // turn red into magenta.
    if (hh >= 6.0f) hh = 0;
    int sector = static_cast<int>(hh);
    float f = hh - sector;
    // p is the lowest channel, q falls and t rises across a sector. Hue 0.25 at full s and v is
    // sector 1, f = 0.5, giving (0.5, 1, 0).
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

}  // namespace dl
