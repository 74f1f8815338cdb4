/*
 * Builds a place in one pass and then hands it to its states. Build loads the row, model, saved
 * purchase and pads first and enters the first state last; after that SwitchToState, CurrentState
 * and Dispose forward to the state manager. A place made by the default constructor has no state
 * manager, so those three do nothing or return null.
 */
#pragma once

// The member definitions of VenuePlaceController: included by the source of each kind, which
// instantiates it (template class Venue::VenuePlaceController<ItsTraits>;).

#include <string>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/common/ItemPads.h"
#include "places/common/SpecialRows.h"
#include "places/venue/VenuePlaceController.h"

namespace Game::Level::Venue {

// Model gets an empty id and a default row, so readers of an unbuilt place need no null check.
template <class Traits>
VenuePlaceController<Traits>::VenuePlaceController()
    : Model(std::make_unique<Model_t>(std::string(), 0, Traits::Kind, Config::l_SpecialConfig{})) {}

template <class Traits> VenuePlaceController<Traits>::~VenuePlaceController() {
    // Runs before the members are destroyed, so the current state ends while the model and pads
    // still exist.
    Dispose();
}

template <class Traits>
void VenuePlaceController<Traits>::Build(Engine::Ref<View_t> view, const Injection::Context& context,
                                         bool isPurchased) {
    View = view;
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    Domain::GameModel& saved = *child.Get<GameManager>().Model;
    const Config::GameConfig& config = child.Get<Config::GameConfig>();
    // A missing row throws here, before the place could be saved as bought.
    const Config::l_SpecialConfig& row = SpecialRows::Find(*view, saved, true);
    const std::string id = SpecialRows::NameView(*view, saved, row.Number);
    Model = std::make_unique<Model_t>(id, 0, view->Type, row);
    Model->PricePurchase = LoadPrice(saved, id, Model->PricePurchase);
    // Saved before the load below, which then reads true for a place that comes with its venue.
    if (isPurchased) saved.SavePlaceIsPurchased(id);
    Model->IsPurchased = saved.LoadPlaceIsPurchased(id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    if (auto* pad = view->Item.Get()) {
        _item = std::make_unique<Pad_t>(Engine::Ref<Engine::Transform>(&pad->transform()), config.PlayerCleanItemRadius,
                                        pad->Type(), view->Item, row.Area, row.Number);
        Traits::SetUpPad(*_item, *view);
        Item = _item.get();
    }
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    // Last, because a state works on the model and pads set above.
    SwitchToState(Traits::FirstState());
}

template <class Traits> Engine::Ref<Engine::Transform> VenuePlaceController<Traits>::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

template <class Traits> void VenuePlaceController<Traits>::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

template <class Traits> typename VenuePlaceController<Traits>::State* VenuePlaceController<Traits>::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

template <class Traits> void VenuePlaceController<Traits>::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level::Venue
