/*
 * Start records the rest position that both goals are measured from, in the parent's space, so the
 * bobbing follows a moving parent.
 */
#include "services/behaviours/MoveUpDown.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

void MoveUpDown::Start() {
    _rest = transform().localPosition();
}

void MoveUpDown::Update() {
    Engine::Transform& self = transform();
    const Engine::Vector3 goal = movingUp ? _rest + Engine::Vector3(0.0f, distance, 0.0f) : _rest;
    const Engine::Vector3 now = self.localPosition();
    const Engine::Vector3 left = goal - now;
    const float step = speed * Engine::Time::deltaTime;
    const float gap = left.magnitude();
    // A step that would reach or pass the goal lands exactly on it, which also avoids dividing by
    // a zero gap. With the defaults, 0.004 at 0.02 a second takes 0.2 s each way.
    self.SetLocalPosition(gap <= step ? goal : now + left * (step / gap));
    if ((goal - self.localPosition()).sqrMagnitude() < 1e-10f) movingUp = !movingUp;
}

} // namespace Game::Behaviours
