/*
 * Turns by speed times frame time about z; a negative speed turns the other way.
 */
#include "services/behaviours/RotationFORWARD.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

void RotationFORWARD::Update() {
    transform().Rotate({0.0f, 0.0f, speed * Engine::Time::deltaTime});
}

} // namespace Game::Behaviours
