/*
 * Builds the canteen hall from its scene view: the table row and saved values become the model,
 * then shelves, buy pad and queue follow, and the first state takes over. From there the hall's
 * states drive it. An unbuilt hall gets only an empty model.
 */
#include "places/canteen/CanteenController.h"

#include <algorithm>
#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/EnumMember.h"
#include "places/canteen/CanteenInitializeState.h"
#include "places/canteen/CanteenView.h"
#include "places/common/ItemController.h"
#include "places/common/ItemPads.h"
#include "places/common/ItemUtilityView.h"
#include "places/common/LineController.h"
#include "places/common/PlaceControllerImpl.h"
#include "places/common/SpecialRows.h"

namespace Game::Level {

// Explicit instantiation: the base template's members are generated here, where its implementation
// header is included.
template class PlaceController<CanteenView, CanteenModel, Canteen::CanteenStates::CanteenState>;

CanteenController::CanteenController()
    : PlaceController(std::make_unique<CanteenModel>(std::string(), 0, ::Game::Config::EntityType::Canteen,
                                                     ::Game::Config::l_SpecialConfig{})) {}

CanteenController::CanteenController(Engine::Ref<CanteenView> view, const Injection::Context& context)
    : PlaceController(view) {
    CameraAngleSign = view->CameraAngleSign;
    const Building built = BeginBuilding(context);
    const ::Game::Config::GameConfig& config = built.config;
    const Domain::GameModel& saved = built.saved;
    const ::Game::Config::l_SpecialConfig& row = SpecialRows::Find(*view, saved, false);
    const std::string id = SpecialRows::NameView(*view, saved, view->Number);
    // The same id names the model and is passed on with the save, so both refer to one entry.
    AdoptModel(std::make_unique<CanteenModel>(id, 0, view->Type, row), saved, id);
    ShowOnSign();

    BuildShelves();
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    // A view without a route leaves Line null, which users of the queue have to check for.
    if (const RouteView* route = view->Line.Get()) {
        _line = std::make_unique<LineController>(*route);
        Line = _line.get();
    }

    // Comes last so that the first state finds the model, shelves, pad and queue in place.
    SwitchToState(std::make_unique<Canteen::CanteenStates::CanteenInitializeState>());
}

// Empty view slots are skipped. Shelves holding goods A, B, A give two entries: A with the first
// shelf, then B.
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
    // Called in this destructor's body because the pads and the queue are members, which still
    // exist here but are gone by the time the base destructor runs.
    Dispose();
}

} // namespace Game::Level
