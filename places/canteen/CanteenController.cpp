#include "places/canteen/CanteenController.h"

#include <algorithm>
#include <string>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/EnumMember.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/canteen/CanteenInitializeState.h"
#include "places/canteen/CanteenView.h"
#include "places/common/ItemController.h"
#include "places/common/ItemPads.h"
#include "places/common/ItemUtilityView.h"
#include "places/common/LineController.h"
#include "places/common/SpecialRows.h"

namespace Game::Level {

CanteenController::CanteenController()
    : Model(std::make_unique<CanteenModel>(std::string(), 0, ::Game::Config::EntityType::Canteen,
                                           ::Game::Config::l_SpecialConfig{})) {}

CanteenController::CanteenController(Engine::Ref<CanteenView> view, const Injection::Context& context)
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
    Model = std::make_unique<CanteenModel>(id, 0, view->Type, row);
    LoadSavedPurchase(*Model, saved, id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    BuildShelves();
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    if (const RouteView* route = view->Line.Get()) {
        _line = std::make_unique<LineController>(*route);
        Line = _line.get();
    }

    SwitchToState(std::make_unique<Canteen::CanteenStates::CanteenInitializeState>());
}

void CanteenController::BuildShelves() {
    for (const Engine::Ref<ItemUtilityView>& shelf : View->Items) {
        if (!shelf) continue;
        const ::Game::Config::InventoryType good = shelf->Inventory();
        const bool known = std::any_of(ItemsMap.begin(), ItemsMap.end(),
                                       [good](const auto& entry) { return entry.first == good; });
        if (known) {
            // The logistics read one shelf per good: the first one serves, this one never does.
            Engine::Log::Error("Canteen " + Model->ID + ": a second shelf of good " +
                               std::string(::Game::Config::EnumName(good)) + " (" + shelf->gameObject().name +
                               ") is left out");
            continue;
        }
        ItemsMap.emplace_back(good, shelf.Get());
    }
}

CanteenController::~CanteenController() {
    Dispose();
}

Engine::Ref<Engine::Transform> CanteenController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void CanteenController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

CanteenController::State* CanteenController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void CanteenController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
