#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Game::Level {

// The scene object of a carried good (on every goods template): its height on a stack.
class InventoryView : public Engine::MonoBehaviour {
public:
    float InventoryHeight = 0.0f;
    bool IsCustomerSpecialNeed = false;

    Engine::Vector3 Position() const { return transform().position(); }
    void SetPosition(Engine::Vector3 position) { transform().SetPosition(position); }
};

} // namespace Game::Level
