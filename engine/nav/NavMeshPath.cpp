/*
 * Adds up the straight legs between neighbouring corners, giving 0 for fewer than two.
 */
#include "engine/nav/NavMeshPath.h"

namespace Engine {

float NavMeshPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace Engine
