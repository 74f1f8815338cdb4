/*
 * Turns about y, with the angle scaled by frame time: 10 degrees a second over 0.1 s is 1 degree.
 */
#include "services/behaviours/RotationUP.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

void RotationUP::Update() {
    transform().Rotate({0.0f, speed * Engine::Time::deltaTime, 0.0f});
}

} // namespace Game::Behaviours
