/*
 * Both turns go into one Rotate call, scaled by frame time; z gets none.
 */
#include "services/behaviours/SunControl.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

void SunControl::Update() {
    const float dt = Engine::Time::deltaTime;
    transform().Rotate({sunRotationSpeed_x * dt, sunRotationSpeed_y * dt, 0.0f});
}

} // namespace Game::Behaviours
