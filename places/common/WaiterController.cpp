#include "places/common/WaiterController.h"

#include <stdexcept>
#include <string>

#include "characters/staff/WaiterInitializeState.h"
#include "characters/staff/WaiterState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/common/ItemPads.h"
#include "places/common/WaiterStaticModel.h"

namespace Game::Level {

using Utilities::MathUtil;

WaiterController::WaiterController() = default;

WaiterController::WaiterController(Engine::Ref<WaiterView> view, const Injection::Context& context) : View(view) {
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<Waiter::WaiterState>>();
    ChildInjector()->Inject(*_stateManager);

    GameManager& gameManager = child.Get<GameManager>();
    const ::Game::Config::GameConfig& config = child.Get<::Game::Config::GameConfig>();
    const Domain::GameModel& saved = *gameManager.Model;
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    const auto* row = ::Game::Config::l_SpecialConfig::Find(hotel, view->Type);
    if (!row)
        throw std::runtime_error("Place view " + view->gameObject().name + " not built: no l_SpecialConfig row");

    const std::string id = MathUtil::GenerateEntityID(hotel, prestige, view->Type, row->Number);
    view->gameObject().name = id;
    Model = std::make_unique<WaiterStaticModel>(id, LoadSavedLevel(saved, id), view->Type, *row);
    LoadSavedPurchase(*Model, saved, id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);

    SwitchToState(std::make_unique<Waiter::WaiterInitializeState>());
}

WaiterController::~WaiterController() {
    Dispose();
}

Engine::Ref<Engine::Transform> WaiterController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void WaiterController::SwitchToState(std::unique_ptr<Waiter::WaiterState> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

Waiter::WaiterState* WaiterController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void WaiterController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
