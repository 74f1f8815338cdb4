/*
 * Builds the storeroom from its scene view and its config row. The constructor gets the saved game
 * through BeginBuilding, finds the row, names the view, creates the model and maps the shelves;
 * the first state is entered last, so that it finds the model and the shelves in place. Create
 * wraps this for the level and turns an exception into a logged error and a null result.
 */
#include "places/utility/UtilityController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "places/common/ItemUtilityView.h"
#include "places/common/PlaceControllerImpl.h"
#include "places/common/SpecialRows.h"
#include "places/utility/UtilityInitializeState.h"
#include "places/utility/UtilityView.h"

namespace Game::Level {

// Compiles the PlaceController members for these three types here, so that code which sees only
// their declarations can link to them.
template class PlaceController<UtilityView, UtilityModel, Utility::UtilityStates::UtilityState>;

UtilityController::UtilityController()
    : PlaceController(std::make_unique<UtilityModel>(std::string(), 0, ::Game::Config::EntityType::Utility,
                                                     ::Game::Config::l_SpecialConfig{})) {}

UtilityController::UtilityController(Engine::Ref<UtilityView> view, const Injection::Context& context)
    : PlaceController(view) {
    CameraAngleSign = view->CameraAngleSign();
    const Domain::GameModel& saved = BeginBuilding(context).saved;
    // A missing row throws here, before a model or a state exists.
    const ::Game::Config::l_SpecialConfig& row = SpecialRows::Find(*view, saved, false);
    const std::string id = SpecialRows::NameView(*view, saved, view->Number);
    Model = std::make_unique<UtilityModel>(id, 0, view->Type, row);
    MapShelves();
    SwitchToState(std::make_unique<Utility::UtilityStates::UtilityInitializeState>());
}

std::unique_ptr<UtilityController> UtilityController::Create(Engine::GameObject& level,
                                                             const Injection::Context& context) {
    const std::vector<Engine::Ref<UtilityView>> views = level.GetComponentsInChildren<UtilityView>();
    // Having no storeroom is a normal case and logs nothing; of several views only the first is
    // used.
    if (views.empty()) return nullptr;
    try {
        return std::make_unique<UtilityController>(views.front(), context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return nullptr;
    }
}

// Shelves of goods 2, 5 and 2 give two entries in that order; the third shelf is logged and
// skipped.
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
    // ItemsMap still exists here, as members are destroyed after the destructor's body.
    Dispose();
}

} // namespace Game::Level
