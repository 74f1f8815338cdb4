#pragma once

#include <vector>

#include "characters/guests/UnitState.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Engine {
class NavMeshAgent;
}
namespace Game::Level {
class HorseMewsController;
}

namespace Game::Level::Unit {

// A guest riding its stall's horse: the horse, its braking off and its agent on, walks the
// stall's way points one after another at HorseParkWalkSpeed (each reached within its stopping
// distance + arrivalThreshold), the rider's model following the horse's saddle point and turn;
// after the last point the stall is used (the horse to be fed) and the guest goes to the toilet
// (0.9) or the exit. Rider and horse get their poses back as the ride ends.
class UnitInHorseMewsState : public UnitState {
public:
    static constexpr float _LerpSpeed = 0.95f;

    explicit UnitInHorseMewsState(HorseMewsController* stall) : Stall(stall) {}

    void Initialize() override;
    void Dispose() override;

    HorseMewsController* Stall;

private:
    void NextWayPoint();
    void OnTick();

    std::vector<Engine::Ref<Engine::Transform>> _wayPoints;
    Engine::Ref<Engine::NavMeshAgent> _horseAgent;
    Engine::Vector3 _riderPosition;
    Engine::Vector3 _horsePosition;
    Engine::Vector3 _horseAngles;
    bool _subscribed = false;
};

} // namespace Game::Level::Unit
