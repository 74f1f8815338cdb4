#pragma once

#include "data/config/RideType.h"
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Game::Level {

// A mount (on each ride template): where it sits under the player and where the rider's
// model sits on it. Standing, its animation holds; moving, it plays.
class RideView : public Engine::MonoBehaviour {
public:
    enum class AnimationType { Ride = 0, Idle = 1 };

    Engine::Ref<Engine::Transform> LocalTransform; // the mount's model
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> CharacterTransform; // the rider root
    Engine::Vector3 OffSet;                            // local position under the player
    Engine::Vector3 OwnerOffSet;                       // local position of the rider's model on it
    Engine::Vector3 OwnerOffSetRotate;                 // local rotation of the rider's model, Euler degrees
    Config::RideType rideType = Config::RideType::None;
    int hotel = 0;

    // Idle holds the animator (speed 0), Ride runs it (speed 1); the flying sword also sinks
    // to its rest height or lifts 0.45. The time is not used.
    void PlayAnimation(AnimationType animationType, float time);
    void Idle() { PlayAnimation(AnimationType::Idle, 0.0f); }
    void Ride() { PlayAnimation(AnimationType::Ride, 0.0f); }
};

} // namespace Game::Level
