#include "places/common/WaiterController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> WaiterController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
