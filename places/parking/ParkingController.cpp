#include "places/parking/ParkingController.h"

#include <string>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/common/ItemPads.h"
#include "places/common/ItemParkingController.h"
#include "places/common/LineController.h"
#include "places/common/SpecialRows.h"
#include "places/parking/ParkingInitializeState.h"
#include "places/parking/ParkingView.h"

namespace Game::Level {

ParkingController::ParkingController()
    : Model(std::make_unique<ParkingModel>(std::string(), 0, ::Game::Config::EntityType::Stable,
                                           ::Game::Config::l_SpecialConfig{})) {}

ParkingController::ParkingController(Engine::Ref<ParkingView> view, const Injection::Context& context)
    : View(view) {
    CameraAngleSign = view->CameraAngleSign;
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    GameManager& gameManager = child.Get<GameManager>();
    const ::Game::Config::GameConfig& config = child.Get<::Game::Config::GameConfig>();
    const Domain::GameModel& saved = *gameManager.Model;
    const ::Game::Config::l_SpecialConfig& row = SpecialRows::Find(*view, saved, false);
    const std::string id = SpecialRows::NameView(*view, saved, view->Number);
    Model = std::make_unique<ParkingModel>(id, 0, view->Type, row);
    LoadSavedPurchase(*Model, saved, id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    _item = MakePad<ItemParkingController>(view->Item.Get(), config.PlayerParkingWaiterItemRadius,
                                           Engine::Ref<ItemView>(view->Item.Get()));
    _itemCashPile = MakePad(view->ItemCashPileView.Get(), config.PlayerCashPileRadius);
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    if (const RouteView* route = view->Line.Get()) _line = std::make_unique<LineController>(*route);

    SwitchToState(std::make_unique<Parking::ParkingStates::ParkingInitializeState>());
}

ParkingController::~ParkingController() {
    Dispose();
}

Engine::Ref<Engine::Transform> ParkingController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void ParkingController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

ParkingController::State* ParkingController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void ParkingController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
