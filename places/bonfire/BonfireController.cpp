#include "places/bonfire/BonfireController.h"

#include <string>

#include "characters/guests/UnitWalkToSpecialState.h"
#include "characters/common/UnitController.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "framework/flow/GameManager.h"
#include "places/common/LineController.h"
#include "places/bonfire/BonfireInitializeState.h"
#include "places/bonfire/BonfireView.h"
#include "places/venue/VenueQueue.h"
#include "places/venue/VenueRows.h"
#include "places/venue/VenueStock.h"

namespace Game::Level {

BonfireController::BonfireController()
    : Model(std::make_unique<BonfireModel>(std::string(), 0, Config::EntityType::Bonfire,
                                             Config::l_SpecialConfig{})) {}

BonfireController::BonfireController(Engine::Ref<BonfireView> view, const Injection::Context& context)
    : View(view) {
    CameraAngleSign = view->CameraAngleSign;
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    _gameManager = &child.Get<GameManager>();
    const Config::GameConfig& config = child.Get<Config::GameConfig>();
    const Domain::GameModel& saved = *_gameManager->Model;
    const Config::l_SpecialConfig& row = Venue::VenueRows::Find(*view, saved, false);
    const std::string id = Venue::VenueRows::NameView(*view, saved, view->Number);
    Model = std::make_unique<BonfireModel>(id, 0, view->Type, row);
    LoadSavedPurchase(*Model, saved, id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    if (ItemBonfireWoodView* pad = view->Item.Get()) {
        // The wood pad shares the saddle pad's reach.
        _item = std::make_unique<ItemBonfireAreaWoodController>(Engine::Ref<Engine::Transform>(&pad->transform()),
                                                                config.PlayerHorseSaddleItemRadius, pad->Type(),
                                                                Engine::Ref<ItemBonfireWoodView>(pad), Model->Area);
        Venue::VenueStock::LoadStock(*_item, config.BonfireWoodVisitsCountMax, saved, id);
        Item = _item.get();
    }
    if (ItemView* pile = view->ItemCashPileView.Get())
        _itemCashPile = std::make_unique<ItemController>(Engine::Ref<Engine::Transform>(&pile->transform()),
                                                         config.PlayerCashPileRadius, pile->Type());
    if (ItemView* buy = view->ItemBuyUpdateView.Get())
        _itemBuyUpdate = std::make_unique<ItemController>(Engine::Ref<Engine::Transform>(&buy->transform()),
                                                          config.PlayerBuyUpdateRadius, buy->Type());
    if (const RouteView* route = view->Line.Get()) {
        _line = std::make_unique<LineController>(*route);
        Line = _line.get();
    }
    SwitchToState(std::make_unique<Bonfire::BonfireStates::BonfireInitializeState>());
}

BonfireController::~BonfireController() {
    Dispose();
}

Engine::Ref<Engine::Transform> BonfireController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void BonfireController::CheckIfCustomerCanProceedPool() {
    if (!_gameManager || !_gameManager->FindAvailableBonfirePlace() || !Item || !Item->IsAvailable()) return;
    Venue::VenueQueue::SendFirstIdleGuest(Line, [](UnitController& guest) {
        guest.SwitchToState(std::make_unique<Unit::UnitWalkToSpecialState>(Config::EntityType::Bonfire));
    });
}

void BonfireController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

BonfireController::State* BonfireController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void BonfireController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_stateManager) _stateManager->Dispose();
    if (View && View->BonfireWoodPool) View->BonfireWoodPool->Dispose();
}

} // namespace Game::Level
