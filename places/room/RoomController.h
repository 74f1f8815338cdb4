#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "places/common/PlaceController.h"
#include "places/common/RoomModel.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game {
class GameManager;
}
namespace Game::Config {
class GameConfig;
class l_RoomConfig;
} // namespace Game::Config

namespace Game::Level {

class AreaController;
class ItemController;
class ItemRoomController;
class RoomView;

namespace Room::RoomState {
class RoomState;
}

// A guest room: its model (built from its table row and its saved values), its bed and
// furniture pads, its cash-pile and buy pads, and the state machine of the room states. The
// entity module builds it and sets its area.
class RoomController : public PlaceController<RoomView, RoomModel, Room::RoomState::RoomState> {
public:
    // An unbuilt room (no view, no pads, no states): what the game manager's registry reads.
    RoomController();
    RoomController(Engine::Ref<RoomView> view, const Injection::Context& context);
    ~RoomController() override;
    RoomController(const RoomController&) = delete;
    RoomController& operator=(const RoomController&) = delete;

    AreaController* Area = nullptr;
    // Free to be reserved for a guest.
    bool IsAvailable = false;
    // Set while the room is clean, cleared while it waits to be cleaned.
    bool IsNoClean = true;
    const ::Game::Config::l_RoomConfig* Config = nullptr;

    const std::vector<ItemRoomController*>& Items() const { return _itemViews; }
    ItemController* ItemCashPile() const { return _itemCashPile.get(); }
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }

    // The room-upgrade window chose a decoration: the model tells its observers.
    void SetUpBuid();

private:
    std::vector<std::unique_ptr<ItemRoomController>> _items;
    std::vector<ItemRoomController*> _itemViews;
    std::unique_ptr<ItemController> _itemCashPile;
    std::unique_ptr<ItemController> _itemBuyUpdate;
};

} // namespace Game::Level
