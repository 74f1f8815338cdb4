#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Vector3.h"

namespace Game::Behaviours {

// Bobs: moves at `speed` up to `distance` above where it started, back down, and again.
class MoveUpDown : public Engine::MonoBehaviour {
public:
    float speed = 0.02f;     // units a second
    float distance = 0.004f; // how far up
    bool movingUp = true;

    void Start() override;
    void Update() override;

private:
    Engine::Vector3 _rest;
};

} // namespace Game::Behaviours
