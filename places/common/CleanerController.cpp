/*
 * Builds a cleaner from its view, table row and saved values, and refreshes it when the speed-up
 * changes. Construction runs in a fixed order: row and saved level, model, sign, buy pad, and
 * finally the first state, which therefore starts on a complete controller.
 */
#include "places/common/CleanerController.h"

#include <string>

#include "characters/common/CleanerUnitView.h"
#include "characters/staff/CleanerInitializeState.h"
#include "characters/staff/CleanerState.h"
#include "data/tables/l_CleanerConfig.h"
#include "engine/core/GameObject.h"
#include "places/common/CleanerView.h"
#include "places/common/ItemPads.h"
#include "places/common/PaymentStep.h"
#include "places/common/PlaceControllerImpl.h"

namespace Game::Level {

// Instantiates the shared place code here, where the view and state classes are fully defined; the
// header only declares them.
template class PlaceController<CleanerView, CleanerModel, Cleaner::CleanerState::CleanerState>;

CleanerController::CleanerController() : PlaceController(std::make_unique<CleanerModel>()) {}

CleanerController::CleanerController(Engine::Ref<CleanerView> view, const Injection::Context& context)
    : PlaceController(view) {
    // Without a figure the angles keep their default value.
    if (CleanerUnitView* figure = view->_unitView.Get())
        InitialEulerAngles = figure->transform().eulerAngles();
    const Building built = BeginBuilding(context);
    const ::Game::Config::GameConfig& config = built.config;
    const Domain::GameModel& saved = built.saved;
    const ::Game::Config::l_CleanerConfig* row = nullptr;
    const std::string id = FindNumberedRow(saved, row, "l_CleanerConfig", "cleaner");
    AdoptModel(std::make_unique<CleanerModel>(id, LoadSavedLevel(saved, id), view->Type, *row, &config),
               saved, id, true);
    ShowOnSign();
    _itemBuyUpdate = MakePad(view->_itemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);

    SwitchToState(std::make_unique<Cleaner::CleanerState::CleanerInitializeState>());
}

// Disposing in the destructor body means the buy pad still exists while it runs, as members are
// destroyed afterwards.
CleanerController::~CleanerController() {
    Dispose();
}

CleanerUnitView* CleanerController::UnitView() const {
    return View ? View->_unitView.Get() : nullptr;
}

// The flag only drives the figure's effect. The model reads the booster state from
// LoadResourceController, so that state must be changed before this call.
void CleanerController::ApplyBooster(bool boosted) {
    Model->UpdateModel();
    if (CleanerUnitView* figure = UnitView()) figure->PlayChickenBloodVfx(boosted);
}

} // namespace Game::Level
