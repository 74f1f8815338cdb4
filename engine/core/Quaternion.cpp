/*
 * Builds, combines and converts rotations held as quaternions, taking and returning angles in
 * degrees. Rotating a vector relies on unit length, which AngleAxis, LookRotation and the
 * interpolations provide. The product does not renormalise, so rounding error can build up over a
 * long chain. A zero axis or zero forward gives identity, since neither defines a rotation.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // -30 becomes 330. A tiny negative such as -1e-6 rounds to exactly 360 in this addition, which
    // the return turns into 0.
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod can give 360 back for values just below a multiple of 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Rotation from an orthonormal basis given as the matrix columns right, up, forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Each branch divides by s, four times a component that is well away from zero in that case. A
    // half turn about y has the diagonal (-1, 1, -1) and trace -1, so the third branch runs with s
    // = 4 and y = 1; the first would divide by zero.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.normalized();
}

} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    // A quaternion stores half the angle: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Roll about z first, then pitch about x, then yaw about y.
    return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
           AngleAxis(zDegrees, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // The digits are row and column of the equivalent rotation matrix.
    const float r02 = 2.0f * (q.x * q.z + q.y * q.w);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float r10 = 2.0f * (q.x * q.y + q.z * q.w);
    const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float r12 = 2.0f * (q.y * q.z - q.x * q.w);
    const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float r20 = 2.0f * (q.x * q.z - q.y * q.w);

    // In this rotation order r12 is -sin(pitch). Rounding can push it just past 1, where asin
    // would return NaN without the clamp.
    const float sinPitch = std::clamp(-r12, -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    // Beyond about 89.7 degrees of pitch the four entries used here all come near zero and no
    // longer fix the angles. Euler(90, 30, 10) therefore reads back as yaw 20, roll 0: the same
    // rotation in other numbers.
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: roll folds into yaw.
        yaw = std::atan2(-r20, r00);
    }
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length < 1e-12f) return identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    // a * b turns by b first, then by a; Euler depends on this for its order.
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 axis{x, y, z};
    // Equals q * v * inverse(q) for a unit q, with fewer multiplications. For 90 degrees about y
    // and v = (0, 0, 1), t is (1.414, 0, 0) and the sum is (1, 0, 0).
    const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
    return v + t * w + Vector3::Cross(axis, t);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(upwards, f).normalized();
    if (r == Vector3::zero()) {
        // Forward is parallel to up: any perpendicular right will do.
        r = Vector3::Cross(std::abs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f).normalized();
    }
    // Already unit length, because f and r are unit vectors at right angles.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence abs. The dot product is the cosine of half the angle:
    // 0.7071 gives 45, doubled to 90. Rotations closer than about 0.16 degrees count as equal.
    const float dot = std::min(std::abs(Dot(a.normalized(), b.normalized())), 1.0f);
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * kRadToDeg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        // Take the short way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // sinTheta nears zero for close rotations, so the weights below would divide by almost
    // nothing; a normalised straight blend is nearly identical here.
    if (dot > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(std::min(dot, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Guards the division below. For rotations 90 degrees apart and a limit of 30, t is 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

} // namespace Engine
