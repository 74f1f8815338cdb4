/*
 * Clamps the blend factor, then leaves the mixing to LerpUnclamped.
 */
#include "engine/core/Color.h"

#include <algorithm>

namespace Engine {

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

} // namespace Engine
