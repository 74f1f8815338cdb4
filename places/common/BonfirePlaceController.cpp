/*
 * Finds the seat's transform through its view, giving an empty reference when no view is set.
 */
#include "places/common/BonfirePlaceController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> BonfirePlaceController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
