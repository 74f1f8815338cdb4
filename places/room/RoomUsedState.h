#pragma once

#include <any>

#include "places/room/RoomUpdateState.h"

namespace Game::Level {
class ItemRoomController;
}

namespace Game::Level::Room::RoomState {

// The guest has left: every item of the room waits to be cleaned by the player or the area's
// cleaner; when the last one is clean the room is available again.
class RoomUsedState : public RoomUpdateState {
public:
    void Initialize() override;
    void Dispose() override;
    void UpdateRoomVisual(int visualIndex) override;

    // Gives every item its cleaning time again (the player's, or the area cleaner's) and
    // offers it; the cleaning booster starting or ending runs it again.
    void UpdateMode(const std::any& payload = {});
    void Updatetransform(ItemRoomController* item);
    void OnItemFinished(ItemController* item);
    float CleaningTime() const;

private:
    bool RoomCleaned() const;
    bool _listening = false;
};

} // namespace Game::Level::Room::RoomState
