/*
 * Start chooses the animation once from the type, while Update reads the type each frame and moves
 * walkers only.
 */
#include "services/behaviours/CrowdItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

void CrowdItem::Start() {
    const Engine::Ref<Engine::Animator> animator = GetComponentInChildren<Engine::Animator>();
    // A figure without an animator still walks, since Update does not need one.
    if (!animator) return;
    animator->SetBool("iswalk", true);
    animator->Play(Level::AnimationName(type));
}

void CrowdItem::Update() {
    if (type != Level::AnimationType::Walk) return;
    Engine::Transform& self = transform();
    const float x = self.position().x;
    // The check comes before the step, so a walker may pass the bound by one step (3 units a
    // second over 0.1 s: 0.3) and then stands still until something else moves it back.
    if (x < -StreetHalfLength || x > StreetHalfLength) return;
    self.Translate(self.forward() * (speed * Engine::Time::deltaTime));
}

} // namespace Game::Behaviours
