/*
 * Hands out the view's transform, or an empty reference when there is no view.
 */
#include "places/common/UtilityController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> UtilityController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
