/*
 * Answers the scene transform of the room's view, or an empty reference while there is none.
 */
#include "places/common/RoomController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> RoomController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
