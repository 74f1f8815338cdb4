#include "characters/common/UnitView.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::Level {

namespace {
// Scene and template files name the figures' view "UnitView".
const Engine::ComponentRegistration<UnitView> kUnitViewType{"UnitView"};
} // namespace

Engine::Vector3 UnitView::Position() const {
    return transform().position();
}

} // namespace Game::Level
