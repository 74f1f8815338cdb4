#pragma once

#include "characters/player/PlayerState.h"

namespace Game::Level {
class ItemController;
}

namespace Game::Level::Player {

// Base of standing and walking: the frame and second ticks, and the choice of what to do on
// the pad the player stands on.
class PlayerFindEntityState : public PlayerState {
public:
    void Initialize() override;
    void Dispose() override;

    // The nearest used pad whose radius holds the player decides the next state.
    void FindClosestUsedItem();
    // Hands a bed (or any cleaning pad) to the player: no cleaner takes it meanwhile, and an
    // untouched pad takes the player's own cleaning time.
    void SetPlayerClean(ItemController& item);

protected:
    virtual void OnTick() {}
    virtual void OnSecondTick() {}

private:
    void Tick() { OnTick(); }
    void SecondTick() { OnSecondTick(); }
};

} // namespace Game::Level::Player
