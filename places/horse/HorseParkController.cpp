#include "places/horse/HorseParkController.h"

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
#include "places/horse/HorseParkInitializeState.h"
#include "places/horse/HorseParkView.h"
#include "places/venue/VenueQueue.h"
#include "places/venue/VenueRows.h"
#include "places/venue/VenueStock.h"

namespace Game::Level {

HorseParkController::HorseParkController()
    : Model(std::make_unique<HorseParkModel>(std::string(), 0, Config::EntityType::HorsePark,
                                             Config::l_SpecialConfig{})) {}

HorseParkController::HorseParkController(Engine::Ref<HorseParkView> view, const Injection::Context& context)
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
    Model = std::make_unique<HorseParkModel>(id, 0, view->Type, row);
    LoadSavedPurchase(*Model, saved, id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    if (ItemHorseSaddleView* pad = view->Item.Get()) {
        _item = std::make_unique<ItemHorseParkSaddleController>(Engine::Ref<Engine::Transform>(&pad->transform()),
                                                                config.PlayerHorseSaddleItemRadius, pad->Type(),
                                                                Engine::Ref<ItemHorseSaddleView>(pad), Model->Area);
        Venue::VenueStock::LoadStock(*_item, config.HorseSaddleVisitsCountMax, saved, id);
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
    SwitchToState(std::make_unique<Horse::HorseParkStates::HorseParkInitializeState>());
}

HorseParkController::~HorseParkController() {
    Dispose();
}

Engine::Ref<Engine::Transform> HorseParkController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void HorseParkController::CheckIfCustomerCanProceedPool() {
    if (!_gameManager || !_gameManager->FindAvailableMews() || !Item || !Item->IsAvailable()) return;
    Venue::VenueQueue::SendFirstIdleGuest(Line, [](UnitController& guest) {
        guest.SwitchToState(std::make_unique<Unit::UnitWalkToSpecialState>(Config::EntityType::HorsePark));
    });
}

void HorseParkController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

HorseParkController::State* HorseParkController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void HorseParkController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_stateManager) _stateManager->Dispose();
    if (View && View->HorseSaddlePool) View->HorseSaddlePool->Dispose();
}

} // namespace Game::Level
