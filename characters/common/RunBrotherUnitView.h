#pragma once

#include "characters/common/UnitStaffView.h"

namespace Game {
class GameManager;
}

namespace Game::Level {

// The courier: touching a collider tagged "Need" (a waiting guest's marker) ends its walk at
// once through the game manager's IsRunSpecial.
class RunBrotherUnitView : public UnitStaffView {
public:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    GameManager* _gameManager = nullptr;
};

} // namespace Game::Level
