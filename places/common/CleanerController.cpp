#include "places/common/CleanerController.h"

#include <stdexcept>
#include <string>

#include "characters/common/CleanerUnitView.h"
#include "characters/staff/CleanerInitializeState.h"
#include "characters/staff/CleanerState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_CleanerConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/common/CleanerView.h"
#include "places/common/ItemPads.h"
#include "places/common/PaymentStep.h"

namespace Game::Level {

using Utilities::MathUtil;

CleanerController::CleanerController() = default;

CleanerController::CleanerController(Engine::Ref<CleanerView> view, const Injection::Context& context)
    : View(view) {
    if (CleanerUnitView* figure = view->_unitView.Get()) InitialEulerAngles = figure->transform().eulerAngles();
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    GameManager& gameManager = child.Get<GameManager>();
    const ::Game::Config::GameConfig& config = child.Get<::Game::Config::GameConfig>();
    const Domain::GameModel& saved = *gameManager.Model;
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    const auto* row = ::Game::Config::l_CleanerConfig::Find(hotel, view->Number, prestige);
    if (!row)
        throw std::runtime_error("Place view " + view->gameObject().name +
                                 " not built: no l_CleanerConfig row for cleaner " + std::to_string(view->Number));

    const std::string id = MathUtil::GenerateEntityID(hotel, prestige, view->Type, row->Number);
    view->gameObject().name = id;
    Model = std::make_unique<CleanerModel>(id, LoadSavedLevel(saved, id), view->Type, *row, &config);
    LoadSavedPurchase(*Model, saved, id);
    Model->PriceUpdate = LoadPrice(saved, PaymentStep::UpdateResidueName(id), Model->PriceUpdate);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());
    _itemBuyUpdate = MakePad(view->_itemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);

    SwitchToState(std::make_unique<Cleaner::CleanerState::CleanerInitializeState>());
}

CleanerController::~CleanerController() {
    Dispose();
}

CleanerUnitView* CleanerController::UnitView() const {
    return View ? View->_unitView.Get() : nullptr;
}

Engine::Ref<Engine::Transform> CleanerController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void CleanerController::ApplyBooster(bool boosted) {
    Model->UpdateModel();
    if (CleanerUnitView* figure = UnitView()) figure->PlayChickenBloodVfx(boosted);
}

void CleanerController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

CleanerController::State* CleanerController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void CleanerController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
