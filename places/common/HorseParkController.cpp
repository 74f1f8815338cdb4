/*
 * Gives the park's position through its view, or an empty reference without one.
 */
#include "places/common/HorseParkController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> HorseParkController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
