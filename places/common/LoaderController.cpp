#include "places/common/LoaderController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> LoaderController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
