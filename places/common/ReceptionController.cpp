/*
 * Answers the scene transform of the reception's view, or an empty reference while no view is set.
 */
#include "places/common/ReceptionController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> ReceptionController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
