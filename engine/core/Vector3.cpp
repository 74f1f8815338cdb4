/*
 * Vector maths whose inputs need a guard: near-zero lengths, t outside [0, 1], and rounding at the
 * edge of acos.
 */
#include "engine/core/Vector3.h"

#include <algorithm>
#include <numbers>

namespace Engine {

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    if (length < 1e-5f) return zero();
    return *this / length;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = toTarget.magnitude();
    // With a negative maxDistanceDelta the first test fails at distance 0, and the division below
    // would give NaN.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push parallel vectors slightly above 1, where acos returns NaN.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace Engine
