#pragma once

#include "places/common/EntityState.h"

namespace Game::UI {
class GameView;
}
namespace Game::Level {
class RoomController;
}

namespace Game::Level::Room::RoomState {

// Base of the room states: the room, the level's game manager and the game view, from the
// room's own context.
class RoomState : public EntityState {
public:
    Injection::InjectFieldList InjectFields() const override;

    // Rooms are offered in number order: no room numbered one less exists in any area, or it
    // is bought.
    bool IsReady() const;

protected:
    // The room and its area are bought and the stars reach the purchase target (with the
    // hotel-1 guide gate).
    bool IsPurchasable(int progress) const;
    bool IsAreaPurchased() const;
    // The bought state a bought room starts in: used when saved as used, else available.
    void SwitchToBoughtState();

    RoomController* _room = nullptr;
    UI::GameView* _gameView = nullptr;
};

} // namespace Game::Level::Room::RoomState
