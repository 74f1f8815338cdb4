/*
 * Builds the bar from its scene view: it looks up the table row, adopts the model with its saved
 * values, makes the pads and the queue, then starts the states. The states reach all of these
 * through this controller, so the order of the constructor matters. From the first state on, the
 * states decide by themselves when to switch.
 */
#include "places/bar/BarController.h"

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "places/bar/BarInitializeState.h"
#include "places/bar/BarView.h"
#include "places/common/ItemBartenderController.h"
#include "places/common/ItemPads.h"
#include "places/common/LineController.h"
#include "places/common/PlaceControllerImpl.h"
#include "places/common/SpecialRows.h"

namespace Game::Level {

// The template's bodies come from PlaceControllerImpl.h and are instantiated here for the bar.
template class PlaceController<BarView, BarModel, Bar::BarStates::BarState>;

BarController::BarController()
    : PlaceController(std::make_unique<BarModel>(std::string(), 0, ::Game::Config::EntityType::Bar,
                                                 ::Game::Config::l_SpecialConfig{})) {}

BarController::BarController(Engine::Ref<BarView> view, const Injection::Context& context)
    : PlaceController(view) {
    const Building built = BeginBuilding(context);
    const ::Game::Config::GameConfig& config = built.config;
    const Domain::GameModel& saved = built.saved;
    const ::Game::Config::l_SpecialConfig& row = SpecialRows::Find(*view, saved, false);
    const std::string id = SpecialRows::NameView(*view, saved, view->Number);
    AdoptModel(std::make_unique<BarModel>(id, 0, view->Type, row), saved, id);
    ShowOnSign();

    // The counter is reached like a reception desk, not with the bartender's own radius.
    _item = MakePad<ItemBartenderController>(view->Item.Get(), config.PlayerReceptionItemRadius,
                                             Engine::Ref<ItemView>(view->Item.Get()));
    _itemCashPile = MakePad(view->ItemCashPileView.Get(), config.PlayerCashPileRadius);
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    // A view without a route leaves Line null.
    if (const RouteView* route = view->Line.Get()) {
        _line = std::make_unique<LineController>(*route);
        Line = _line.get();
    }

    // Comes last, because the first state can lead straight on to a purchase that uses the model
    // and the pads.
    SwitchToState(std::make_unique<Bar::BarStates::BarInitializeState>());
}

// Runs while the pads and the queue still exist, as members are destroyed after this body.
BarController::~BarController() {
    Dispose();
}

} // namespace Game::Level
