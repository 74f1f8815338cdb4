#include "services/behaviours/RotationLEFT.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

void RotationLEFT::Update() {
    transform().Rotate({-speed * Engine::Time::deltaTime, 0.0f, 0.0f}); // about its left: -x
}

} // namespace Game::Behaviours
