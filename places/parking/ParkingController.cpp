/*
 * Builds a parking from its scene view: it finds the table row, adopts the model with its saved
 * values, makes the pads and the queue, then enters the first state. Other code reaches these
 * parts through the controller, so their construction order matters.
 */
#include "places/parking/ParkingController.h"

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "places/common/ItemPads.h"
#include "places/common/ItemParkingController.h"
#include "places/common/LineController.h"
#include "places/common/PlaceControllerImpl.h"
#include "places/common/SpecialRows.h"
#include "places/parking/ParkingInitializeState.h"
#include "places/parking/ParkingView.h"

namespace Game::Level {

// Instantiates the bodies from PlaceControllerImpl.h for the parking's types.
template class PlaceController<ParkingView, ParkingModel, Parking::ParkingStates::ParkingState>;

ParkingController::ParkingController()
    : PlaceController(std::make_unique<ParkingModel>(std::string(), 0, ::Game::Config::EntityType::Stable,
                                                     ::Game::Config::l_SpecialConfig{})) {}

ParkingController::ParkingController(Engine::Ref<ParkingView> view, const Injection::Context& context)
    : PlaceController(view) {
    CameraAngleSign = view->CameraAngleSign;
    const Building built = BeginBuilding(context);
    const ::Game::Config::GameConfig& config = built.config;
    const Domain::GameModel& saved = built.saved;
    const ::Game::Config::l_SpecialConfig& row = SpecialRows::Find(*view, saved, false);
    const std::string id = SpecialRows::NameView(*view, saved, view->Number);
    AdoptModel(std::make_unique<ParkingModel>(id, 0, view->Type, row), saved, id);
    ShowOnSign();

    _item = MakePad<ItemParkingController>(view->Item.Get(), config.PlayerParkingWaiterItemRadius,
                                           Engine::Ref<ItemView>(view->Item.Get()));
    _itemCashPile = MakePad(view->ItemCashPileView.Get(), config.PlayerCashPileRadius);
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    // Without a route the line stays null, and the line trigger then drops horse requests.
    if (const RouteView* route = view->Line.Get()) _line = std::make_unique<LineController>(*route);

    // Comes last because states may use the model, pads and line as soon as they start.
    SwitchToState(std::make_unique<Parking::ParkingStates::ParkingInitializeState>());
}

// Dispose runs in the body, while the pads and line still exist; members are destroyed only
// afterwards.
ParkingController::~ParkingController() {
    Dispose();
}

} // namespace Game::Level
