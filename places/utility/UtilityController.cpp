#include "places/utility/UtilityController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/model/GameModel.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/common/ItemUtilityView.h"
#include "places/common/SpecialRows.h"
#include "places/utility/UtilityInitializeState.h"
#include "places/utility/UtilityView.h"

namespace Game::Level {

UtilityController::UtilityController()
    : Model(std::make_unique<UtilityModel>(std::string(), 0, ::Game::Config::EntityType::Utility,
                                           ::Game::Config::l_SpecialConfig{})) {}

UtilityController::UtilityController(Engine::Ref<UtilityView> view, const Injection::Context& context)
    : View(view) {
    CameraAngleSign = view->CameraAngleSign();
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    const Domain::GameModel& saved = *child.Get<GameManager>().Model;
    const ::Game::Config::l_SpecialConfig& row = SpecialRows::Find(*view, saved, false);
    const std::string id = SpecialRows::NameView(*view, saved, view->Number);
    Model = std::make_unique<UtilityModel>(id, 0, view->Type, row);
    MapShelves();
    SwitchToState(std::make_unique<Utility::UtilityStates::UtilityInitializeState>());
}

std::unique_ptr<UtilityController> UtilityController::Create(Engine::GameObject& level,
                                                            const Injection::Context& context) {
    const std::vector<Engine::Ref<UtilityView>> views = level.GetComponentsInChildren<UtilityView>();
    if (views.empty()) return nullptr;
    try {
        return std::make_unique<UtilityController>(views.front(), context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return nullptr;
    }
}

void UtilityController::MapShelves() {
    for (const Engine::Ref<ItemUtilityView>& shelf : View->Items()) {
        if (!shelf) continue;
        const auto good = shelf->Inventory();
        const bool known = std::any_of(ItemsMap.begin(), ItemsMap.end(),
                                       [good](const auto& entry) { return entry.first == good; });
        if (known) {
            Engine::Log::Error("Storeroom " + View->gameObject().name + ": a second shelf of good " +
                               std::to_string(static_cast<int>(good)) + " (" + shelf->gameObject().name +
                               ") is ignored; the first is kept");
            continue;
        }
        ItemsMap.emplace_back(good, shelf.Get());
    }
}

UtilityController::~UtilityController() {
    Dispose();
}

Engine::Ref<Engine::Transform> UtilityController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void UtilityController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

UtilityController::State* UtilityController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void UtilityController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
