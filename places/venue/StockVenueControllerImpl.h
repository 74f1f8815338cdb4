/*
 * Builds, runs and tears down a venue whose guests fetch a stock, with the differences between
 * kinds supplied at compile time by Traits. Build turns the scene view into a model, pads and a
 * queue and then enters the first state; after that, control passes through SwitchToState and
 * CheckIfCustomerCanProceedPool. A controller that was only default-constructed has a model but no
 * manager, view or state manager, and the methods test for that. Dispose ends the state first and
 * the goods pool last.
 */
#pragma once

// The member definitions of StockVenueController: included by the source of each kind, which
// instantiates it (template class Venue::StockVenueController<ItsTraits>;).

#include <string>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkToSpecialState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/common/ItemPads.h"
#include "places/common/LineController.h"
#include "places/common/SpecialRows.h"
#include "places/venue/StockVenueController.h"
#include "places/venue/VenueQueue.h"
#include "places/venue/VenueStock.h"

namespace Game::Level::Venue {

// The empty id and default row give an unbuilt venue a non-null Model, so GetTotalReward can be
// called on it.
template <class Traits>
StockVenueController<Traits>::StockVenueController()
    : Model(std::make_unique<Model_t>(std::string(), 0, Traits::Kind, Config::l_SpecialConfig{})) {}

template <class Traits> StockVenueController<Traits>::~StockVenueController() {
    // Runs before any member is destroyed, so the ending state can still reach the pads, the queue
    // and the model.
    Dispose();
}

template <class Traits>
void StockVenueController<Traits>::Build(Engine::Ref<View_t> view, const Injection::Context& context) {
    // The view is dereferenced without a test from here on, so the caller must pass a valid one.
    View = view;
    CameraAngleSign = view->CameraAngleSign;
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    _gameManager = &child.Get<GameManager>();
    const Config::GameConfig& config = child.Get<Config::GameConfig>();
    const Domain::GameModel& saved = *_gameManager->Model;
    const Config::l_SpecialConfig& row = SpecialRows::Find(*view, saved, false);
    const std::string id = SpecialRows::NameView(*view, saved, view->Number);
    // Replaces the placeholder model from the constructor. It has to come before the pads, as the
    // stock pad takes its area from it, and pointers taken to the old model are dead after this
    // line.
    Model = std::make_unique<Model_t>(id, 0, view->Type, row);
    LoadSavedPurchase(*Model, saved, id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    // The saddle radius serves both stock pads.
    if (auto* pad = view->Item.Get()) {
        _item = std::make_unique<Pad_t>(Engine::Ref<Engine::Transform>(&pad->transform()),
                                        config.PlayerHorseSaddleItemRadius, pad->Type(), view->Item, Model->Area);
        VenueStock::LoadStock(*_item, Traits::Capacity(config), saved, id);
        // Item, like Line below, is a plain pointer to an object the controller owns. It is valid
        // for as long as the controller lives and must not be deleted by its users.
        Item = _item.get();
    }
    _itemCashPile = MakePad(view->ItemCashPileView.Get(), config.PlayerCashPileRadius);
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    if (const RouteView* route = view->Line.Get()) {
        _line = std::make_unique<LineController>(*route);
        Line = _line.get();
    }
    // Comes last, because the state starts work on this venue and may need its model, pads and
    // queue.
    SwitchToState(Traits::FirstState());
}

template <class Traits> Engine::Ref<Engine::Transform> StockVenueController<Traits>::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

template <class Traits> void StockVenueController<Traits>::CheckIfCustomerCanProceedPool() {
    // The order matters: an unbuilt venue has no manager, and HasFreePlace takes a reference to
    // it. With a stall free but the stock used up, or stock left but no place free, the queue
    // stays as it is.
    if (!_gameManager || !Traits::HasFreePlace(*_gameManager) || !Item || !Item->IsAvailable()) return;
    VenueQueue::SendFirstIdleGuest(Line, [](UnitController& guest) {
        guest.SwitchToState(std::make_unique<Unit::UnitWalkToSpecialState>(Traits::Kind));
    });
}

template <class Traits> void StockVenueController<Traits>::SwitchToState(std::unique_ptr<State> state) {
    // On an unbuilt venue the state passed in is simply destroyed with the parameter.
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

template <class Traits> typename StockVenueController<Traits>::State* StockVenueController<Traits>::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

template <class Traits> void StockVenueController<Traits>::Dispose() {
    if (_disposed) return;
    // Set before the work starts, so a call that comes back here while the state is ending returns
    // at once.
    _disposed = true;
    // The state ends before the pool is released, so it does not lose its goods while still
    // running.
    if (_stateManager) _stateManager->Dispose();
    if (View)
        if (UI::Pool::ComponentPoolFactory* pool = Traits::Pool(*View)) pool->Dispose();
}

} // namespace Game::Level::Venue
