#include "places/common/CleanerController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> CleanerController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
