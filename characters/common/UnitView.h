#pragma once

#include <string>
#include <string_view>

#include "characters/common/AnimationType.h"
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"

namespace Game::Level {

// The scene view of every walking character (guests, horses, staff, the VIP, the pet, the
// player): its animator, its walking agent and its inner model transform, with the plays, the
// carry and ride layer weights, the props and the arrival test that the character states use.
// It decides nothing about where the character goes.
//
// Animator layout: layer 0 the named states, layer 1 light carry, layer 2 heavy carry, then a
// pair per ride index k (layer 2k + 1 riding empty-handed, 2k + 2 riding and carrying).
class UnitView : public Engine::MonoBehaviour {
public:
    static constexpr int heavyIndex = 6; // carried counts above it use the heavy carry layer

    Engine::Ref<Engine::Transform> LocalTransform; // the inner model, turned and moved apart from the root
    int Index = 0;                                 // written by the guest controller; nothing reads it
    float arrivalThreshold = 0.1f;
    float requiredStableTime = 0.1f;
    int layerCount = 0;  // the animator's layer count at the last SetLayerWeight
    int RideIndex = 0;   // 0: not riding; else the pair of ride layers
    int Inventories = 0; // the carried count last given to SetLayerWeight

    // The figure's world position (the root's).
    Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 position);

    // The props: nothing here; the character kinds show or hide theirs.
    virtual void RefEyes(bool show) {}
    virtual void Drink(bool show) {}
    virtual void Feed(bool show) {}
    virtual void Tea(bool show) {}

    void Walk(int inventories);
    void Idle(int inventories);
    void Idle(); // the state "Idle" by name
    void Ride();
    void CuoShou();
    void RideIdle();
    void Sleep();
    void FeedHorse();
    void Bartender();
    void Service(AnimationType animationType);
    void Wave();
    void Throw();
    void PlayerClean();
    void Sit();
    void Eat();
    void WalkDrink();
    void Reception();
    void Reception2();
    void Parking();
    void Clean(int index);
    void Walk_S(int index);
    void Run();
    void Jump();
    void Work();
    void Server(std::string_view animationName);
    void UpdateCurrentAnimation(int inventories);
    void Hide();
    void Unhide();

    // The agent has its path, is within its stopping distance + arrivalThreshold and is
    // (nearly) at rest. False without an enabled agent on the mesh.
    bool IsAIArrival() const;
    // An arrival counts once it has held for requiredStableTime: true on that frame (the count
    // then restarts); a frame without arrival restarts the count.
    bool HoldsArrival(bool arrived, float& timeAtDestination, float deltaTime) const;
    void SetLayerWeight(int inventories);
    // The ride layer pair of a ride kind (the services hub's RideType value); -1 outside 0..7.
    static int RideIndexOf(int rideType);

    // The need marker: the child named "Need", found on first use; null without one.
    Engine::Ref<Engine::Transform> Need();

    Engine::Ref<Engine::Animator> animator() const { return _animator; }
    Engine::Ref<Engine::NavMeshAgent> agent() const { return _agent; }
    AnimationType currentAnimation() const { return _currentAnimation; }
    float currentAnimationTime() const { return _currentAnimationTime; }

    void Awake() override;

protected:
    // A uniform start time in [0, 1] seconds.
    static float GetRandomTime();
    void PlayAnimation(AnimationType animationType, float timeValue);
    void PlayAnimation(std::string_view animationName, float timeValue);

private:
    void TakeOffProps();
    void FindParts();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Transform> _need;
    bool _needLookedUp = false;
    AnimationType _currentAnimation = AnimationType::Idle;
    float _currentAnimationTime = 0.0f;
};

} // namespace Game::Level
