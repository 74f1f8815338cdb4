/*
 * Finds the yard's transform through its view; without a view the reference is empty.
 */
#include "places/common/BonfireController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> BonfireController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
