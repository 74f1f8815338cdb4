/*
 * Keeps a resizable list of points in which an index out of range has no effect, and lists the
 * line in its world's registry between OnEnable and OnDisable.
 */
#include "engine/anim/LineRenderer.h"

#include <algorithm>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count is clamped to 0 before the cast, since -1 as a size_t would ask resize for
    // an enormous length.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::OnEnable() {
    EnabledRegistry<LineRenderer>::Join(*this);
}

void LineRenderer::OnDisable() {
    EnabledRegistry<LineRenderer>::Leave(*this);
}

} // namespace Engine
