#include "places/bar/BarController.h"

#include <stdexcept>
#include <string>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "framework/flow/GameManager.h"
#include "places/bar/BarInitializeState.h"
#include "places/bar/BarView.h"
#include "places/common/ItemBartenderController.h"
#include "places/common/LineController.h"

namespace Game::Level {

using Utilities::MathUtil;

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
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    const ::Game::Config::l_SpecialConfig* row = ::Game::Config::l_SpecialConfig::Find(hotel, view->Type);
    if (!row)
        throw std::runtime_error("Place view " + view->gameObject().name +
                                 " not built: no l_SpecialConfig row for its kind in hotel " + std::to_string(hotel));
    const std::string id = MathUtil::GenerateEntityID(hotel, prestige, view->Type, view->Number);
    view->gameObject().name = id;
    Model = std::make_unique<BarModel>(id, 0, view->Type, *row);
    LoadSavedPurchase(*Model, saved, id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    // The counter is reached like a reception desk, not with the bartender's own radius.
    if (ItemFillBarView* counter = view->Item.Get())
        _item = std::make_unique<ItemBartenderController>(Engine::Ref<Engine::Transform>(&counter->transform()),
                                                          config.PlayerReceptionItemRadius, counter->Type(),
                                                          Engine::Ref<ItemView>(counter));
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
