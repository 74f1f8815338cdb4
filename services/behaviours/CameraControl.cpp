/*
 * Scales the three speeds by the frame time, so the distance covered does not depend on the frame
 * rate: 2 units a second over 0.5 s asks for 1 unit.
 */
#include "services/behaviours/CameraControl.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

void CameraControl::Update() {
    const float dt = Engine::Time::deltaTime;
    Engine::Transform& self = transform();
    self.Translate(self.TransformDirection({cameraMoveSpeed_x * dt, cameraMoveSpeed_y * dt, cameraMoveSpeed_z * dt}));
}

} // namespace Game::Behaviours
