#include "characters/common/UnitView.h"

#include "engine/core/Transform.h"

namespace Game::Level {

Engine::Vector3 UnitView::Position() const {
    return transform().position();
}

} // namespace Game::Level
