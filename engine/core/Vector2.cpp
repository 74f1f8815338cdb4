/*
 * Holds the Vector2 operations that need a length check or a clamp before the plain arithmetic.
 */
#include "engine/core/Vector2.h"

#include <algorithm>

namespace Engine {

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    if (length < 1e-5f) return zero();
    return *this / length;
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float distance = toTarget.magnitude();
    // Returning the target itself avoids overshoot and a division by zero. From (0, 0) towards
    // (10, 0), a step of 3 gives (3, 0).
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

} // namespace Engine
