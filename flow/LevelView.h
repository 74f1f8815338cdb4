#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

// The root view of a hotel scene: where the reception creates guests and where leaving guests,
// the VIP guest and the courier walk to. The level modules' views sit on the same object.
class LevelView : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Transform> _unitSpawnPoint;
    Engine::Ref<Engine::Transform> _unitRemovePoint;

    Engine::Ref<Engine::Transform> UnitSpawnPoint() const { return _unitSpawnPoint; }
    Engine::Ref<Engine::Transform> UnitRemovePoint() const { return _unitRemovePoint; }

    void Awake() override {}
};
