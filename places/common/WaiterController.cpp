/*
 * Builds a waiter that is bought on a pad: it finds the config row, derives the id, loads the
 * saved progress under that id, then sets up the sign, the pad and the first state. The steps
 * depend on each other in that order. From then on the states drive the waiter, and the destructor
 * ends them.
 */
#include "places/common/WaiterController.h"

#include <stdexcept>
#include <string>

#include "characters/staff/WaiterInitializeState.h"
#include "characters/staff/WaiterState.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/MathUtil.h"
#include "places/common/ItemPads.h"
#include "places/common/PlaceControllerImpl.h"
#include "places/common/WaiterStaticModel.h"

namespace Game::Level {

// Compiles the base template's members for these three types here, where the state type is
// complete.
template class PlaceController<WaiterView, EntityModel, Waiter::WaiterState>;

using Utilities::MathUtil;

WaiterController::WaiterController() : PlaceController(std::make_unique<EntityModel>()) {}

WaiterController::WaiterController(Engine::Ref<WaiterView> view, const Injection::Context& context)
    : PlaceController(view) {
    const Building built = BeginBuilding(context);
    const ::Game::Config::GameConfig& config = built.config;
    const Domain::GameModel& saved = built.saved;
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    const auto* row = ::Game::Config::l_SpecialConfig::Find(hotel, view->Type);
    // Tested before the view is renamed, so the message carries the name the object has in the
    // scene.
    if (!row)
        throw std::runtime_error("Place view " + view->gameObject().name +
                                 " not built: no l_SpecialConfig row");

    // The same id names the scene object and keys the saved level and purchase, so changing how it
    // is formed would lose touch with existing saves.
    const std::string id = MathUtil::GenerateEntityID(hotel, prestige, view->Type, row->Number);
    view->gameObject().name = id;
    AdoptModel(std::make_unique<WaiterStaticModel>(id, LoadSavedLevel(saved, id), view->Type, *row), saved,
               id);
    ShowOnSign();
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);

    // Comes last, so the first state finds the model, the sign and the pad in place.
    SwitchToState(std::make_unique<Waiter::WaiterInitializeState>());
}

// Disposing in this body ends the state while the pad still exists; members are destroyed only
// after the body.
WaiterController::~WaiterController() {
    Dispose();
}

} // namespace Game::Level
