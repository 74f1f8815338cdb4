/*
 * Sets the walking flag and then plays the animation named by the type; without an animator it
 * does nothing.
 */
#include "progression/showcase/mapRoleShowItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Game::UI::Hud {

void mapRoleShowItem::Start() {
    Engine::Ref<Engine::Animator> animator = GetComponentInChildren<Engine::Animator>(true);
    if (!animator) return;
    animator->SetBool("iswalk", true);
    animator->Play(Level::AnimationName(type));
}

} // namespace Game::UI::Hud
