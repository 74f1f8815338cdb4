/*
 * Reads a pad's world point from its transform on each call, so a moved view reports its new
 * place.
 */
#include "places/common/ItemView.h"

#include "engine/core/Transform.h"

namespace Game::Level {

Engine::Vector3 ItemView::Position() const {
    return transform().position();
}

} // namespace Game::Level
