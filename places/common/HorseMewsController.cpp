/*
 * Gives the stall's position through its view, or an empty reference without one.
 */
#include "places/common/HorseMewsController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> HorseMewsController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
