/*
 * Runs or freezes a mount's animator through its speed, and sets the height of one ride type's
 * model.
 */
#include "characters/player/RideView.h"

namespace Game::Level {

void RideView::PlayAnimation(AnimationType animationType, float time) {
    const bool riding = animationType == AnimationType::Ride;
    if (Engine::Animator* mountAnimator = animator.Get()) mountAnimator->speed = riding ? 1.0f : 0.0f;
    if (rideType != Config::RideType::Jian) return;
    Engine::Transform& model = LocalTransform ? *LocalTransform : transform();
    // The height is set, not added, so calling Ride on every walking tick does not lift the model
    // further.
    model.SetLocalPosition(riding ? Engine::Vector3{0.0f, 0.45f, 0.0f} : Engine::Vector3::zero());
}

} // namespace Game::Level
