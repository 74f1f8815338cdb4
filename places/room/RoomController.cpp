#include "places/room/RoomController.h"

#include "data/tables/l_RoomConfig.h"
#include "places/common/ItemPads.h"
#include "places/common/ItemRoomController.h"
#include "places/common/PlaceControllerImpl.h"
#include "places/common/RoomView.h"
#include "places/room/RoomInitializeState.h"

namespace Game::Level {

template class PlaceController<RoomView, RoomModel, Room::RoomState::RoomState>;

RoomController::RoomController()
    : PlaceController(std::make_unique<RoomModel>(std::string(), 0, ::Game::Config::EntityType::Room,
                                                  ::Game::Config::l_RoomConfig{}, 0, 0)) {}

RoomController::RoomController(Engine::Ref<RoomView> view, const Injection::Context& context)
    : PlaceController(view) {
    CameraAngleSign = view->CameraAngleSign;
    const Building built = BeginBuilding(context);
    const ::Game::Config::GameConfig& config = built.config;
    const Domain::GameModel& saved = built.saved;
    const std::string id = FindNumberedRow(saved, Config, "l_RoomConfig", "room");
    AdoptModel(std::make_unique<RoomModel>(id, LoadSavedLevel(saved, id), view->Type, *Config,
                                           saved.LoadPlaceVisualIndex(id), CameraAngleSign),
               saved, id, true);
    ShowOnSign();

    for (const auto& item : view->Items) {
        _items.push_back(std::make_unique<ItemRoomController>(
            Engine::Ref<Engine::Transform>(&item->transform()), config.PlayerCleanItemRadius, item->Type(),
            item.Get(), Config->Area));
        _itemViews.push_back(_items.back().get());
    }
    _itemCashPile = MakePad(view->ItemCashPileView.Get(), config.PlayerCashPileRadius + 1.0f);
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);

    SwitchToState(std::make_unique<Room::RoomState::RoomInitializeState>());
}

RoomController::~RoomController() {
    Dispose();
}

void RoomController::SetUpBuid() {
    Model->SetChanged();
}

} // namespace Game::Level
