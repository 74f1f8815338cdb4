#include "places/bar/BarController.h"

#include <string>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/bar/BarInitializeState.h"
#include "places/bar/BarView.h"
#include "places/common/ItemBartenderController.h"
#include "places/common/ItemPads.h"
#include "places/common/LineController.h"
#include "places/common/SpecialRows.h"

namespace Game::Level {

BarController::BarController()
    : Model(std::make_unique<BarModel>(std::string(), 0, ::Game::Config::EntityType::Bar,
                                       ::Game::Config::l_SpecialConfig{})) {}

BarController::BarController(Engine::Ref<BarView> view, const Injection::Context& context) : View(view) {
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    GameManager& gameManager = child.Get<GameManager>();
    const ::Game::Config::GameConfig& config = child.Get<::Game::Config::GameConfig>();
    const Domain::GameModel& saved = *gameManager.Model;
    const ::Game::Config::l_SpecialConfig& row = SpecialRows::Find(*view, saved, false);
    const std::string id = SpecialRows::NameView(*view, saved, view->Number);
    Model = std::make_unique<BarModel>(id, 0, view->Type, row);
    LoadSavedPurchase(*Model, saved, id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    // The counter is reached like a reception desk, not with the bartender's own radius.
    _item = MakePad<ItemBartenderController>(view->Item.Get(), config.PlayerReceptionItemRadius,
                                             Engine::Ref<ItemView>(view->Item.Get()));
    _itemCashPile = MakePad(view->ItemCashPileView.Get(), config.PlayerCashPileRadius);
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    if (const RouteView* route = view->Line.Get()) {
        _line = std::make_unique<LineController>(*route);
        Line = _line.get();
    }

    SwitchToState(std::make_unique<Bar::BarStates::BarInitializeState>());
}

BarController::~BarController() {
    Dispose();
}

Engine::Ref<Engine::Transform> BarController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void BarController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

BarController::State* BarController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void BarController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
