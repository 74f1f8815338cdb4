/*
 * Drifts by speed times frame time; the direction's middle component is fixed at zero, so just two
 * speeds shape the movement.
 */
#include "services/behaviours/CloudsControl.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

void CloudsControl::Update() {
    const float dt = Engine::Time::deltaTime;
    Engine::Transform& self = transform();
    self.Translate(self.TransformDirection({cloudsMoveSpeed_x * dt, 0.0f, cloudsMoveSpeed_z * dt}));
}

} // namespace Game::Behaviours
