#pragma once

#include "places/room/RoomState.h"

namespace Game::Level {
class AreaController;
}

namespace Game::Level::Room::RoomState {

// The room is not offered yet: sign and built room hidden, the hidden-state walls follow the
// hotel level once the area is bought; the offer is tested again at every change of the build
// stars and when the room's area is bought.
class RoomHiddenState : public RoomState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnLvlChanged(int level);
    void OnProgressChanged(int progress);
    void OnAreaPurchased(AreaController* area);
    void CheckIsPurchasable(int progress);

private:
    AreaController* _area = nullptr;
    bool _active = false;
};

} // namespace Game::Level::Room::RoomState
