#pragma once

#include "framework/core/Inject.h"
#include "framework/core/State.h"

namespace Game::Core {
class Timer;
}

namespace Game::Level {

class InventoryController;

// Base of a good's states: they work on the good and the game clock.
class InventoryState : public Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    InventoryController* _inventory = nullptr;
    Core::Timer* _timer = nullptr;
};

} // namespace Game::Level
