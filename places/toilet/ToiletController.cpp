#include "places/toilet/ToiletController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_RestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/common/ItemPads.h"
#include "places/common/LineController.h"
#include "places/toilet/ToiletInitializeState.h"
#include "places/toilet/ToiletView.h"

namespace Game::Level {

using Utilities::MathUtil;

ToiletController::ToiletController()
    : Model(std::make_unique<ToiletModel>(std::string(), 0, ::Game::Config::EntityType::WC,
                                          ::Game::Config::l_RestConfig{}, 0, 0)) {}

ToiletController::ToiletController(Engine::Ref<ToiletView> view, const Injection::Context& context) : View(view) {
    CameraAngleSign = view->CameraAngleSign;
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    GameManager& gameManager = child.Get<GameManager>();
    const ::Game::Config::GameConfig& config = child.Get<::Game::Config::GameConfig>();
    const Domain::GameModel& saved = *gameManager.Model;
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    Config = ::Game::Config::l_RestConfig::Find(hotel, view->Number, prestige);
    if (!Config)
        throw std::runtime_error("Place view " + view->gameObject().name +
                                 " not built: no l_RestConfig row for toilet " + std::to_string(view->Number));

    const std::string id = MathUtil::GenerateEntityID(hotel, prestige, view->Type, Config->Number);
    view->gameObject().name = id;
    Model = std::make_unique<ToiletModel>(id, LoadSavedLevel(saved, id), view->Type, *Config,
                                          saved.LoadPlaceVisualIndex(id), CameraAngleSign);
    LoadSavedPurchase(*Model, saved, id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    BuildCabines(config, saved);
    _itemCashPile = MakePad(view->ItemCashPileView.Get(), config.PlayerCashPileRadius);
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    if (const RouteView* route = view->Line.Get()) {
        _line = std::make_unique<LineController>(*route);
        Line = _line.get();
    }

    SwitchToState(std::make_unique<Toilet::ToiletState::ToiletInitializeState>());
}

void ToiletController::BuildCabines(const ::Game::Config::GameConfig& config, const Domain::GameModel& saved) {
    const int visitsMax = config.ToiletVisitsCountMax;
    for (size_t i = 0; i < View->Items.size(); ++i) {
        const Engine::Ref<ItemToiletCabineView>& cabineView = View->Items[i];
        if (!cabineView) continue;
        auto cabine = std::make_unique<ItemToiletController>(
            Engine::Ref<Engine::Transform>(&cabineView->transform()), config.PlayerToiletItemRadius,
            cabineView->Type(), cabineView, Model->ID + "_" + std::to_string(i), Model->Area);
        cabine->StayDuration = Model->StayDuration;
        cabine->VisitsCountMax = visitsMax;
        // A cabin never restocked starts dry; a count saved outside 0 ... max is clamped.
        const int visits = saved.LoadVisitsCount(cabine->ID, visitsMax);
        cabine->VisitsCount = std::clamp(visits, 0, std::max(visitsMax, 0));
        if (visits != cabine->VisitsCount)
            Engine::Log::Warning("Saved visit count " + std::to_string(visits) + " of cabin " + cabine->ID +
                                 " is outside 0 ... " + std::to_string(visitsMax) + "; clamped");
        CabinesMap.emplace_back(cabine.get(), cabine->IsAvailable());
        _cabines.push_back(std::move(cabine));
    }
}

ToiletController::~ToiletController() {
    Dispose();
}

Engine::Ref<Engine::Transform> ToiletController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

ItemToiletController* ToiletController::GetAvailableCabine() const {
    for (const auto& [cabine, isFree] : CabinesMap)
        if (isFree && cabine) return cabine;
    return nullptr;
}

void ToiletController::SetCabineFree(const ItemToiletController* cabine, bool isFree) {
    for (auto& [pad, flag] : CabinesMap)
        if (pad == cabine) flag = isFree;
}

bool ToiletController::IsCabineFree(const ItemToiletController* cabine) const {
    for (const auto& [pad, flag] : CabinesMap)
        if (pad == cabine) return flag;
    return false;
}

void ToiletController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

ToiletController::State* ToiletController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void ToiletController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
