#include "places/common/ToiletController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> ToiletController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Game::Level
