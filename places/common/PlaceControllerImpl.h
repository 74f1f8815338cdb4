/*
 * Holds the steps that turn a scene view into a working place. BeginBuilding makes the child
 * context and state machine, FindNumberedRow finds the table row and renames the scene object,
 * AdoptModel takes the model and loads the saved purchase into it, and ShowOnSign hands that model
 * to the sign. Order matters: ShowOnSign needs the adopted model, and SwitchToState needs the
 * state machine. An unbuilt place has a model but neither view nor state machine.
 */
#pragma once

// The member definitions of PlaceController, for the source of each place kind that
// instantiates its controller's base (see PlaceController.h).

#include <stdexcept>
#include <string>
#include <utility>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "places/common/EntityHudView.h"
#include "places/common/PaymentStep.h"
#include "places/common/PlaceController.h"

namespace Game::Level {

template <class TView, class TModel, class TState>
PlaceController<TView, TModel, TState>::PlaceController(std::unique_ptr<TModel> unbuilt)
    : Model(std::move(unbuilt)) {}

template <class TView, class TModel, class TState>
PlaceController<TView, TModel, TState>::PlaceController(Engine::Ref<TView> view) : View(view) {}

// Defined here, where StateManager is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
template <class TView, class TModel, class TState>
PlaceController<TView, TModel, TState>::~PlaceController() = default;

template <class TView, class TModel, class TState>
Engine::Ref<Engine::Transform> PlaceController<TView, TModel, TState>::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

template <class TView, class TModel, class TState>
void PlaceController<TView, TModel, TState>::SwitchToState(std::unique_ptr<State> state) {
    // Without a state machine, before BeginBuilding or on an unbuilt place, the new state is
    // destroyed on return and nothing is switched.
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

template <class TView, class TModel, class TState>
auto PlaceController<TView, TModel, TState>::CurrentState() const -> State* {
    return _stateManager ? _stateManager->Current() : nullptr;
}

template <class TView, class TModel, class TState> void PlaceController<TView, TModel, TState>::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

template <class TView, class TModel, class TState>
auto PlaceController<TView, TModel, TState>::BeginBuilding(const Injection::Context& context) -> Building {
    // The child context comes first, because the injector and both Get calls below work from it.
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);
    GameManager& gameManager = child.Get<GameManager>();
    return {gameManager, child.Get<Config::GameConfig>(), *gameManager.Model};
}

template <class TView, class TModel, class TState>
template <class TRow>
std::string PlaceController<TView, TModel, TState>::FindNumberedRow(const Domain::GameModel& saved,
                                                                    const TRow*& row, std::string_view table,
                                                                    std::string_view kind) const {
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    row = TRow::Find(hotel, View->Number, prestige);
    // The message uses the object's scene name, so the rename to the entity id has to wait until
    // the row is found.
    if (!row)
        throw std::runtime_error("Place view " + View->gameObject().name + " not built: no " +
                                 std::string(table) + " row for " + std::string(kind) + " " +
                                 std::to_string(View->Number));
    const std::string id = Utilities::MathUtil::GenerateEntityID(hotel, prestige, View->Type, row->Number);
    View->gameObject().name = id;
    return id;
}

template <class TView, class TModel, class TState>
void PlaceController<TView, TModel, TState>::AdoptModel(std::unique_ptr<TModel> model,
                                                        const Domain::GameModel& saved, const std::string& id,
                                                        bool withUpgrade) {
    Model = std::move(model);
    // Model has to be set first, since the saved purchase is loaded into it. The part-paid upgrade
    // has its own key: for id X it is read under XUpdate.
    LoadSavedPurchase(*Model, saved, id);
    if (withUpgrade)
        Model->PriceUpdate = LoadPrice(saved, PaymentStep::UpdateResidueName(id), Model->PriceUpdate);
}

template <class TView, class TModel, class TState> void PlaceController<TView, TModel, TState>::ShowOnSign() {
    // Call after AdoptModel: the sign gets a plain pointer and Model keeps ownership. A view
    // without a sign is skipped.
    if (EntityHudView* hud = View->HudView.Get()) hud->SetModel(Model.get());
}

} // namespace Game::Level
