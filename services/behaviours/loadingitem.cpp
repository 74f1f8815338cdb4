/*
 * Puts the frame's small turn on the left of the current rotation, which applies it about the
 * world's axis and not the object's own.
 */
#include "services/behaviours/loadingitem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

void loadingitem::Update() {
    Engine::Transform& self = transform();
    self.SetRotation(Engine::Quaternion::AngleAxis(Speed * Engine::Time::deltaTime, Engine::Vector3::forward()) *
                     self.rotation());
}

} // namespace Game::Behaviours
