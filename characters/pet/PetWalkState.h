#pragma once

#include "characters/pet/PetState.h"
#include "engine/core/Vector3.h"

namespace Game::Level::Pet {

// The pet on its way somewhere: it jumps to a room, walks at a speed of 1 or more and runs
// below it, and reaches its goal when its figure arrives.
class PetWalkState : public PetState {
public:
    PetWalkState(Engine::Vector3 position, float speed, bool isWalkToRoom);

    void Initialize() override;
    void Dispose() override;
    virtual void OnReachDistance() = 0;
    void OnTick();

protected:
    Engine::Vector3 _endPosition;
    float _speed = 0.0f;
    bool _isWalkToRoom = false;

private:
    bool _listening = false;
};

} // namespace Game::Level::Pet
