/*
 * Reports the view's transform as the parking's own, empty without a view.
 */
#include "places/common/ParkingController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> ParkingController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
