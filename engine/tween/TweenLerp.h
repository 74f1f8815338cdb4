#pragma once

#include "engine/core/Quaternion.h"

namespace Engine {

// Unclamped interpolation of a tweened value (eases such as OutBack overshoot past 1).
// The ends are exact: 0 gives `from`, 1 gives `to`, whatever the rounding of b - a.
// Types with their own blending (rotations) provide an overload next to the type.
template <class T> T TweenLerp(const T& from, const T& to, float t) {
    if (t == 0.0f) return from;
    if (t == 1.0f) return to;
    return from + (to - from) * t;
}

// Rotations blend along the shorter arc (unclamped, so overshooting eases turn past the end).
inline Quaternion TweenLerp(const Quaternion& from, const Quaternion& to, float t) {
    if (t == 0.0f) return from;
    if (t == 1.0f) return to;
    return Quaternion::SlerpUnclamped(from, to, t);
}

} // namespace Engine
